#include "support/RunProgram.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Owns a handle and closes it when it goes out of scope.
class Handle {
public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (Valid())
      ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

private:
  HANDLE handle_;
};

// A file the child inherits, gone once the last handle to it is closed.
HANDLE InheritableTemporaryFile() {
  char folder[MAX_PATH + 1], name[MAX_PATH + 1];
  if (!::GetTempPathA(sizeof folder, folder) || !::GetTempFileNameA(folder, "zed", 0, name))
    return INVALID_HANDLE_VALUE;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileA(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string Contents(HANDLE file) {
  std::string text;
  ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[4096];
  for (DWORD count = 0; ::ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0;)
    text.append(buffer, count);
  std::string lines;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n'))
      lines += text[at];
  return lines;
}

// One argument as the C runtime of the child splits its command line again.
std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
    return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes double only in front of a quotation mark.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + '"';
}

// UTF-8 to UTF-16 by hand, so that a test can pass what no valid UTF-8 holds: a surrogate
// encoded on its own (ED A0 80 to ED BF BF) becomes that lone surrogate, as a name in the
// system's UTF-16 may hold one.
std::wstring Utf16(const std::string& text) {
  std::wstring wide;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t next = 1; next < length && at + next < text.size(); ++next)
      code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    at += length;
    if (code >= 0x10000) {
      code -= 0x10000;
      wide += static_cast<wchar_t>(0xD800 + (code >> 10));
      wide += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(code);
    }
  }
  return wide;
}

} // namespace

std::string BuiltProgram(std::string_view path) {
  // Wine maps the Unix root to drive Z:.
  std::string windowsPath = "Z:" + std::string(path);
  std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
  return windowsPath;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  ProgramRun run;
  const Handle out(InheritableTemporaryFile()), err(InheritableTemporaryFile());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const Handle in(::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                OPEN_EXISTING, 0, nullptr));
  if (!out.Valid() || !err.Valid() || !in.Valid()) {
    ADD_FAILURE() << "no temporary file for the output of " << program;
    return run;
  }
  std::string commandLine = Quoted(program);
  for (const auto& argument : arguments)
    commandLine += ' ' + Quoted(argument);

  // The W call: the A one would pass each argument through the ANSI code page.
  std::wstring wideCommandLine = Utf16(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.Get();
  startup.hStdOutput = out.Get();
  startup.hStdError = err.Get();
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(Utf16(program).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info)) {
    ADD_FAILURE() << "cannot start " << program << ": error " << ::GetLastError();
    return run;
  }
  const Handle process(info.hProcess), thread(info.hThread);
  DWORD code = 0;
  if (::WaitForSingleObject(process.Get(), 60000) != WAIT_OBJECT_0 ||
      !::GetExitCodeProcess(process.Get(), &code)) {
    ::TerminateProcess(process.Get(), 255);
    ADD_FAILURE() << program << " did not end";
    return run;
  }
  run.status = static_cast<int>(code);
  run.out = Contents(out.Get());
  run.err = Contents(err.Get());
  return run;
}

} // namespace testing_support
