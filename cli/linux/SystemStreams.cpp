#include <cerrno>
#include <unistd.h>

#include "cli/Streams.h"

namespace cli {

namespace {

int Descriptor(Stream stream) {
  return stream == Stream::Out ? STDOUT_FILENO : STDERR_FILENO;
}

// Straight to the descriptors, with no buffer between: each failure shows at the write that
// meets it.
class PosixStreams final : public Streams {
public:
  int Write(Stream stream, std::string_view text) override {
    while (!text.empty()) {
      const ssize_t written = ::write(Descriptor(stream), text.data(), text.size());
      if (written < 0 && errno == EINTR)
        continue;
      if (written <= 0)
        return written < 0 ? errno : EIO;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
  }

  bool IsTerminal(Stream stream) const override { return ::isatty(Descriptor(stream)) == 1; }

  // Some file systems tell of a failed write only when the file is closed. A stream that was
  // closed before the program started, and never written to, is no failure. Standard error
  // stays open for what the runtime itself may still have to say at exit.
  int Close(Stream stream) override {
    if (stream == Stream::Err)
      return 0;
    if (::close(Descriptor(stream)) != 0 && errno != EBADF && errno != EINTR)
      return errno;
    return 0;
  }
};

} // namespace

Streams& SystemStreams() {
  static PosixStreams streams;
  return streams;
}

} // namespace cli
