#pragma once
#include <memory>
#include <string>

namespace rtl {

// While one lives, no other FolderLock of `folder` (in this program or another: a second
// zedcfg, the window) can be taken: two writes into one folder take turns, so that its files
// end as one write left them. Waits for the lock; adds nothing to the folder. Where the system
// cannot lock the folder (it is gone, a file system without locks) there is no lock, and the
// write goes on without it.
class FolderLock {
public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  struct Held;
  std::unique_ptr<Held> held_;
};

} // namespace rtl
