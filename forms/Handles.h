#pragma once
#include <windows.h>

#include <utility>

namespace forms {

// Counts the native handles the wrappers hold, so that a leak shows where the system cannot
// count for us.
int LiveHandles();
void CountHandle(int change);

// Owns one native handle and frees it with `Free` when it goes out of scope.
template <typename Handle, auto Free> class UniqueHandle {
public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {
    if (handle_)
      CountHandle(+1);
  }
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset() {
    if (handle_) {
      Free(std::exchange(handle_, nullptr));
      CountHandle(-1);
    }
  }
  // Lets go of a handle that the system has freed already, as a child window goes with its
  // parent.
  void Forget() {
    if (std::exchange(handle_, nullptr))
      CountHandle(-1);
  }

private:
  Handle handle_ = nullptr;
};

inline void DestroyWindowHandle(HWND window) {
  ::DestroyWindow(window);
}
inline void DeleteGdiObject(HGDIOBJ object) {
  ::DeleteObject(object);
}
inline void DestroyIconHandle(HICON icon) {
  ::DestroyIcon(icon);
}
inline void DeleteDCHandle(HDC dc) {
  ::DeleteDC(dc);
}

using UniqueWindow = UniqueHandle<HWND, DestroyWindowHandle>;
using UniqueFont = UniqueHandle<HFONT, DeleteGdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteGdiObject>;
using UniqueIcon = UniqueHandle<HICON, DestroyIconHandle>;
using UniqueDC = UniqueHandle<HDC, DeleteDCHandle>;

} // namespace forms
