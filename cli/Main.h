#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Streams.h"

namespace cli {

// The whole program after its entry point has its arguments as narrow text: the arguments
// after the program's name in, the exit status out.
// `unusable`: an argument the entry point found the program cannot use.
int Main(std::vector<std::string> arguments, Streams& streams,
         const std::optional<UnusableArgument>& unusable = {});

} // namespace cli
