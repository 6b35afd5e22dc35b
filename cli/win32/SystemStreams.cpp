#include <windows.h>

#include <algorithm>
#include <string>

#include "cli/Streams.h"
#include "rtl/win32/WideText.h"

namespace cli {

namespace {

// A console program's lines end in CR LF on this system.
std::string WithCrLf(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n')
      lines += '\r';
    lines += c;
  }
  return lines;
}

int LastError() {
  const DWORD code = ::GetLastError();
  return code != 0 ? static_cast<int>(code) : ERROR_WRITE_FAULT;
}

// A console shows UTF-16 as it is, whatever its code page; bytes it would read in its own.
int WriteToConsole(HANDLE console, std::wstring_view text) {
  while (!text.empty()) {
    const DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size(), 16384));
    DWORD written = 0;
    if (!::WriteConsoleW(console, text.data(), count, &written, nullptr) || written == 0)
      return LastError();
    text.remove_prefix(std::min<std::size_t>(written, text.size()));
  }
  return 0;
}

// A file or a pipe gets UTF-8 bytes, which every reader of today takes.
int WriteToFile(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), count, &written, nullptr) || written == 0)
      return LastError();
    bytes.remove_prefix(std::min<std::size_t>(written, bytes.size()));
  }
  return 0;
}

class Win32Streams final : public Streams {
public:
  int Write(Stream stream, std::string_view text) override {
    const HANDLE handle =
        ::GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    const std::string lines = WithCrLf(text);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode))
      return WriteToConsole(handle, rtl::Widened(lines));
    return WriteToFile(handle, lines);
  }

  bool IsTerminal(Stream stream) const override {
    DWORD mode = 0;
    return ::GetConsoleMode(
        ::GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE), &mode);
  }

  // Nothing is held back: every write went to the system at once.
  int Close(Stream) override { return 0; }
};

} // namespace

Streams& SystemStreams() {
  static Win32Streams streams;
  return streams;
}

} // namespace cli
