#pragma once
#include "cli/Printer.h"
#include "cli/Request.h"

namespace cli {

// Runs the command for each folder in turn, each on its own: what it has done goes to standard
// output, one line a folder, and each error to standard error. A folder that is not there, is
// no folder or cannot be read is named with the system's reason and left alone. 0 when
// everything was done, 1 when something of some folder was not. Once all writes are done, each
// folder written is read back from its medium and compared with what was written. With
// --cards, the folders are the mounted cards; the command cards lists them.
int Run(const Request& request, Printer& printer);

} // namespace cli
