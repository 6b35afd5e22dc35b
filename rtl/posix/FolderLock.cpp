#include "rtl/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "rtl/posix/Descriptor.h"

namespace rtl {

// flock on the folder's own descriptor: released when the descriptor closes, also when the
// program is killed, and nothing is written to the card for it.
struct FolderLock::Held {
  Descriptor folder;
};

FolderLock::FolderLock(const std::string& folder)
    : held_(new Held{Descriptor(
          ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))}) {
  const int failure = errno;
  if (held_->folder) {
    while (::flock(held_->folder.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  errno = failure;
}

FolderLock::~FolderLock() = default;

} // namespace rtl
