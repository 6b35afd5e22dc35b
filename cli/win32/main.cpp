// zedcfg.exe: the camera's files from a command line, through the same settings code as the
// window. Its narrow text is UTF-8, so that every name a folder can have reaches the system
// unchanged: its arguments are taken as the system's UTF-16 and converted once, here.
#include "cli/Main.h"
#include "rtl/NarrowEncoding.h"
#include "rtl/win32/SystemLibrary.h"
#include "rtl/win32/WideText.h"

int wmain(int argc, wchar_t** argv) {
  rtl::SearchSystemFolderOnly();
  rtl::SetNarrowEncoding(rtl::NarrowEncoding::Utf8);
  std::vector<std::string> arguments;
  for (int at = 1; at < argc; ++at)
    arguments.push_back(rtl::Narrowed(argv[at]));
  return cli::Main(std::move(arguments), cli::SystemStreams());
}
