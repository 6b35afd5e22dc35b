#pragma once
#include <windows.h>

#include <filesystem>
#include <string>

namespace bench {

// Seconds on the performance counter.
double Now();

// A program under measurement, started as Explorer starts it: no arguments, `folder` as its
// working folder. One that is still running when this goes out of scope is ended.
class Child {
public:
  Child(const std::string& exe, const std::filesystem::path& folder);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The performance counter just before the process was created.
  double StartTime() const { return started_; }
  // Its visible top-level window that holds controls (not the zero-size application window),
  // polled for until it shows; null after `timeout` seconds.
  HWND WaitForMainWindow(double timeout) const;
  bool WaitForExit(DWORD milliseconds) const;
  // Asks the window to close, as its close box does, and waits; ends the process if it stays.
  void Close(HWND window);

  // Figures the system keeps for the process while it runs.
  SIZE_T PeakWorkingSet() const;
  SIZE_T WorkingSet() const;
  // User and kernel time together, in seconds.
  double CpuTime() const;
  DWORD GuiObjects(DWORD kind) const;

private:
  PROCESS_INFORMATION process_{};
  double started_ = 0;
};

// The push button of `window` with this caption; null if none.
HWND FindButton(HWND window, const std::string& caption);

} // namespace bench
