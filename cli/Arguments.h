#pragma once
#include <cstddef>
#include <optional>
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

// An argument that the entry point found the program cannot use, before any parsing: its place
// among the arguments and why ("it holds half of a UTF-16 surrogate pair").
struct UnusableArgument {
  std::size_t index = 0;
  std::string why;
};

// The arguments after the program's name; an unusable one is a usage error, as every argument
// the parser refuses.
std::variant<Request, Reply> ParseArguments(std::vector<std::string> arguments,
                                            const std::optional<UnusableArgument>& unusable = {});

} // namespace cli
