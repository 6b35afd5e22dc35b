#pragma once
#include "cli/Request.h"

namespace cli {

// Runs the command for each folder in turn, each on its own: what it has done goes to standard
// output, one line a folder, and each error to standard error. 0 when everything was done,
// 1 when something of some folder was not.
int Run(const Request& request);

} // namespace cli
