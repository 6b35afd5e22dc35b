#pragma once
#include <string>
#include <vector>

#include "cli/Streams.h"

namespace cli {

// The whole program after its entry point has its arguments as narrow text: the arguments
// after the program's name in, the exit status out.
int Main(std::vector<std::string> arguments, Streams& streams);

} // namespace cli
