// zedcfg's standard output on a console of Windows: the characters themselves, whatever the
// console's code page, rather than bytes the console would read in its own.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "cli/Streams.h"
#include "rtl/NarrowEncoding.h"

namespace cli_tests {
namespace {

// A console of the test's own stands in for standard output while it lives.
class OwnConsole {
public:
  OwnConsole() {
    ::FreeConsole();
    if (!::AllocConsole())
      return;
    screen_ = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          CONSOLE_TEXTMODE_BUFFER, nullptr);
    previous_ = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::SetStdHandle(STD_OUTPUT_HANDLE, screen_);
  }
  ~OwnConsole() {
    ::SetStdHandle(STD_OUTPUT_HANDLE, previous_);
    if (screen_ != INVALID_HANDLE_VALUE)
      ::CloseHandle(screen_);
    ::FreeConsole();
    rtl::SetNarrowEncoding(rtl::NarrowEncoding::AnsiCodePage);
  }
  OwnConsole(const OwnConsole&) = delete;
  OwnConsole& operator=(const OwnConsole&) = delete;

  bool Ready() const { return screen_ != INVALID_HANDLE_VALUE; }
  // The characters of the first `count` cells of the first row.
  std::wstring FirstRow(DWORD count) const {
    std::wstring cells(count, L'\0');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen_, cells.data(), count, COORD{0, 0}, &read);
    cells.resize(read);
    return cells;
  }

private:
  HANDLE screen_ = INVALID_HANDLE_VALUE;
  HANDLE previous_ = INVALID_HANDLE_VALUE;
};

TEST(ZedcfgConsole, ShowsEveryNameWhateverTheConsolesCodePage) {
  OwnConsole console;
  ASSERT_TRUE(console.Ready()) << "no console: error " << ::GetLastError();
  // The OEM code page of a western system, which holds neither name.
  ::SetConsoleOutputCP(437);
  rtl::SetNarrowEncoding(rtl::NarrowEncoding::Utf8);
  const std::wstring shown = L"\u0141\u00F3d\u017A \u041A\u0430\u043C\u0435\u0440\u0430: ok";
  EXPECT_EQ(cli::SystemStreams().Write(cli::Stream::Out, "\xC5\x81\xC3\xB3\x64\xC5\xBA "
                                                         "\xD0\x9A\xD0\xB0\xD0\xBC\xD0\xB5"
                                                         "\xD1\x80\xD0\xB0: ok\n"),
            0);
  EXPECT_EQ(console.FirstRow(static_cast<DWORD>(shown.size())), shown);
}

} // namespace
} // namespace cli_tests
