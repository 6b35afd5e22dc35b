#include "Child.h"

#include <psapi.h>

#include <stdexcept>

namespace bench {

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER value;
    ::QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  LARGE_INTEGER count;
  ::QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / frequency;
}

Child::Child(const std::string& exe, const std::filesystem::path& folder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  const std::string directory = folder.string();
  started_ = Now();
  if (!::CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                        directory.c_str(), &startup, &process_))
    throw std::runtime_error("cannot start " + exe + " (error " + std::to_string(::GetLastError()) +
                             ")");
}

Child::~Child() {
  if (!WaitForExit(0)) {
    ::TerminateProcess(process_.hProcess, 1);
    ::WaitForSingleObject(process_.hProcess, 5000);
  }
  ::CloseHandle(process_.hThread);
  ::CloseHandle(process_.hProcess);
}

namespace {

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && ::IsWindowVisible(window) &&
      ::GetWindow(window, GW_CHILD) != nullptr) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

struct ButtonSearch {
  const std::string* caption;
  HWND found;
};

BOOL CALLBACK FindCaptionedButton(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<ButtonSearch*>(lParam);
  char windowClass[16] = {}, text[64] = {};
  ::GetClassNameA(window, windowClass, sizeof windowClass);
  ::GetWindowTextA(window, text, sizeof text);
  if (::lstrcmpiA(windowClass, "Button") == 0 && *search.caption == text) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

} // namespace

HWND Child::WaitForMainWindow(double timeout) const {
  Search search{process_.dwProcessId, nullptr};
  const double deadline = Now() + timeout;
  for (;;) {
    ::EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found || Now() > deadline || WaitForExit(0))
      return search.found;
    ::Sleep(1);
  }
}

bool Child::WaitForExit(DWORD milliseconds) const {
  return ::WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void Child::Close(HWND window) {
  ::PostMessageA(window, WM_CLOSE, 0, 0);
  if (!WaitForExit(5000))
    ::TerminateProcess(process_.hProcess, 1);
  WaitForExit(5000);
}

namespace {

PROCESS_MEMORY_COUNTERS MemoryOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(process, &counters, sizeof counters);
  return counters;
}

double Seconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 1e7;
}

} // namespace

SIZE_T Child::PeakWorkingSet() const {
  return MemoryOf(process_.hProcess).PeakWorkingSetSize;
}

SIZE_T Child::WorkingSet() const {
  return MemoryOf(process_.hProcess).WorkingSetSize;
}

double Child::CpuTime() const {
  FILETIME created, exited, kernel, user;
  if (!::GetProcessTimes(process_.hProcess, &created, &exited, &kernel, &user))
    return -1;
  return Seconds(kernel) + Seconds(user);
}

DWORD Child::GuiObjects(DWORD kind) const {
  return ::GetGuiResources(process_.hProcess, kind);
}

HWND FindButton(HWND window, const std::string& caption) {
  ButtonSearch search{&caption, nullptr};
  ::EnumChildWindows(window, FindCaptionedButton, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

} // namespace bench
