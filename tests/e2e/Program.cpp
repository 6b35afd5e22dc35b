#include "e2e/Program.h"

#include <algorithm>

namespace e2e {

std::string WindowsPath(std::string_view unixPath) {
  // Wine maps the Unix root to drive Z:.
  std::string path = "Z:" + std::string(unixPath);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string ZedSetupExe() {
  return WindowsPath(ZED_SETUP_EXE);
}
std::string BadPropertyExe() {
  return WindowsPath(ZED_BAD_PROPERTY_EXE);
}
std::string TruncatedFormExe() {
  return WindowsPath(ZED_TRUNCATED_FORM_EXE);
}
std::string MissingRadioButtonExe() {
  return WindowsPath(ZED_MISSING_RADIO_BUTTON_EXE);
}
std::string NoDpiFunctionsExe() {
  return WindowsPath(ZED_NO_DPI_FUNCTIONS_EXE);
}
std::string NoApplicationWindowExe() {
  return WindowsPath(ZED_NO_APPLICATION_WINDOW_EXE);
}

Program::Program(const std::string& exe, const std::filesystem::path& folder,
                 std::optional<WORD> showCommand) {
  // The pointer starts on the bare desktop, not where an earlier test left it, perhaps over
  // the spot where this program's close button is about to appear.
  ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (showCommand) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *showCommand;
  }
  // The command line is the quoted program name only, as a shortcut gives it.
  // The W call, so that a working folder of any name reaches the program as it is.
  const std::wstring program = std::filesystem::path(exe).wstring();
  std::wstring commandLine = L'"' + program + L'"';
  PROCESS_INFORMATION info{};
  if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.wstring().c_str(), &startup, &info)) {
    ::CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
  }
}

Program::~Program() {
  if (!process_)
    return;
  if (Running()) {
    ::TerminateProcess(process_, 255);
    ::WaitForSingleObject(process_, kPatience);
  }
  ::CloseHandle(process_);
}

bool Program::Running() const {
  return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit(DWORD patience) const {
  if (!process_ || ::WaitForSingleObject(process_, patience) != WAIT_OBJECT_0)
    return std::nullopt;
  DWORD code = 0;
  if (!::GetExitCodeProcess(process_, &code))
    return std::nullopt;
  return code;
}

} // namespace e2e
