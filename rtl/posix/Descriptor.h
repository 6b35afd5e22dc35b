#pragma once
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rtl {

// Owns a file descriptor and closes it when it goes; a negative one is none. Closing leaves
// errno as it was, so that the failure which ended the descriptor's use is the one reported.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor < 0 ? -1 : descriptor) {}
  ~Descriptor() {
    if (descriptor_ < 0)
      return;
    const int failure = errno;
    ::close(descriptor_);
    errno = failure;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // Hands the descriptor to a caller that closes it itself.
  int Release() { return std::exchange(descriptor_, -1); }

private:
  int descriptor_;
};

} // namespace rtl
