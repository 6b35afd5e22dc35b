#pragma once
#include <string>
#include <string_view>

namespace settings {

// The folder whose files are the bare names: the working folder, where the window writes.
inline constexpr std::string_view kWorkingFolder{};

// True for a character that separates a path's parts: "/", on Windows also "\\".
bool IsPathSeparator(char c);

// The path of the file `name` in `folder`: the bare name in the working folder; otherwise the
// folder as it was given, the system's separator ("\" on Windows, else "/") unless the folder
// already ends in one ("/", on Windows also "\"), and the name.
std::string PathInFolder(std::string_view folder, std::string_view name);

// The folder part of the path `name`, with its separator ("/", on Windows also ""): the empty
// name of the working folder for a bare name.
std::string FolderOfPath(std::string_view name);

} // namespace settings
