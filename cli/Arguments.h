#pragma once
#include <string>
#include <variant>
#include <vector>

#include "cli/Request.h"

namespace cli {

inline constexpr int kUsageError = 2;

// What the program answers without running a command: its help, its version or a usage error.
struct Reply {
  int status = 0;   // kUsageError for a usage error
  std::string text; // for standard output, or with a usage error for standard error
};

// The arguments after the program's name.
std::variant<Request, Reply> ParseArguments(std::vector<std::string> arguments);

} // namespace cli
