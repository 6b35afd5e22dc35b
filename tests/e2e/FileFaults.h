#pragma once
#include <windows.h>

#include <string>

namespace e2e {

// The system's own text for an error code, as the program quotes it: trimmed at the end.
std::string SystemReason(DWORD code);

// A file another program holds open without sharing it.
class HeldOpen {
public:
  explicit HeldOpen(const char* name);
  ~HeldOpen();
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool Holds() const { return file_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE file_;
};

} // namespace e2e
