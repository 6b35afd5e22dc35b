#pragma once
#include <windows.h>

#include <utility>

namespace rtl {

// Owns a kernel handle and closes it when it goes. Both of the system's "no handle" values,
// null and INVALID_HANDLE_VALUE, are held as none: the latter is also the current process's
// pseudo handle, which is never closed. Closing leaves the thread's last error as it was.
class OwnedHandle {
public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Hands the handle to a caller that closes it itself.
  HANDLE Release() { return std::exchange(handle_, nullptr); }

private:
  void Close() {
    if (!handle_)
      return;
    const DWORD failure = ::GetLastError();
    ::CloseHandle(handle_);
    ::SetLastError(failure);
  }

  HANDLE handle_ = nullptr;
};

} // namespace rtl
