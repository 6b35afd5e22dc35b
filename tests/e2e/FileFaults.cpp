#include "e2e/FileFaults.h"

namespace e2e {

std::string SystemReason(DWORD code) {
  char text[512] = {};
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, text, sizeof text, nullptr);
  std::string reason(text, length);
  while (!reason.empty() && static_cast<unsigned char>(reason.back()) <= ' ')
    reason.pop_back();
  return reason;
}

HeldOpen::HeldOpen(const char* name)
    : file_(::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

HeldOpen::~HeldOpen() {
  if (file_ != INVALID_HANDLE_VALUE)
    ::CloseHandle(file_);
}

} // namespace e2e
