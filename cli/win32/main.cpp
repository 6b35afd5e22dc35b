// zedcfg.exe: the camera's files from a command line, through the same settings code as the
// window. Its narrow text is UTF-8, so that every name a folder can have reaches the system
// unchanged: its arguments are taken as the system's UTF-16 and converted once, here.
#include <optional>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Main.h"
#include "rtl/NarrowEncoding.h"
#include "rtl/win32/SystemLibrary.h"
#include "rtl/win32/WideText.h"

namespace {

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Half of a surrogate pair without the other half: UTF-8 has no form for it, so the argument
// would reach the program with U+FFFD in its place and name another file.
bool HoldsLoneSurrogate(std::wstring_view argument) {
  for (std::size_t at = 0; at < argument.size(); ++at) {
    if (IsHighSurrogate(argument[at]) && at + 1 < argument.size() &&
        IsLowSurrogate(argument[at + 1]))
      ++at;
    else if (IsHighSurrogate(argument[at]) || IsLowSurrogate(argument[at]))
      return true;
  }
  return false;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  rtl::SearchSystemFolderOnly();
  rtl::SetNarrowEncoding(rtl::NarrowEncoding::Utf8);
  std::vector<std::string> arguments;
  std::optional<cli::UnusableArgument> unusable;
  for (int at = 1; at < argc; ++at) {
    if (!unusable && HoldsLoneSurrogate(argv[at]))
      unusable = cli::UnusableArgument{
          arguments.size(), "it holds half of a UTF-16 surrogate pair (shown as U+FFFD)"};
    arguments.push_back(rtl::Narrowed(argv[at]));
  }
  return cli::Main(std::move(arguments), cli::SystemStreams(), unusable);
}
