#include <windows.h>

#include <cstdio>

#include "rtl/FolderLock.h"
#include "rtl/win32/OwnedHandle.h"
#include "rtl/win32/WideText.h"

namespace rtl {

// A named mutex of the folder's identity (its volume's serial number and its file index, the
// same for every path that leads to it): nothing is written to the card for it, and the system
// releases it when a program that holds it ends however it ends.
struct FolderLock::Held {
  OwnedHandle mutex;
  bool owned = false;
};

namespace {

std::wstring MutexName(const std::string& folder) {
  const OwnedHandle handle(
      ::CreateFileW(SystemPath(folder.empty() ? std::string(".") : folder).c_str(),
                    FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle || !::GetFileInformationByHandle(handle.Get(), &information))
    return {};
  wchar_t name[80];
  std::swprintf(name, sizeof name / sizeof name[0], L"Local\\zed-setup-folder-%08lx-%08lx%08lx",
                information.dwVolumeSerialNumber, information.nFileIndexHigh,
                information.nFileIndexLow);
  return name;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : held_(std::make_unique<Held>()) {
  const DWORD failure = ::GetLastError();
  const std::wstring name = MutexName(folder);
  if (!name.empty())
    held_->mutex = OwnedHandle(::CreateMutexW(nullptr, FALSE, name.c_str()));
  if (held_->mutex) {
    // Abandoned: a program that held it ended in the middle; the lock is ours all the same.
    const DWORD waited = ::WaitForSingleObject(held_->mutex.Get(), INFINITE);
    held_->owned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  ::SetLastError(failure);
}

FolderLock::~FolderLock() {
  if (held_->owned)
    ::ReleaseMutex(held_->mutex.Get());
}

} // namespace rtl
