#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "cli/Cards.h"
#include "cli/linux/LinuxCards.h"
#include "rtl/File.h"
#include "rtl/posix/Descriptor.h"

namespace cli {

namespace {

class LinuxCardSystem final : public CardSystem {
public:
  std::vector<Card> MountedCards() override { return LinuxCards("/"); }

  std::optional<CardPlace> PlaceOf(const std::string& folder) override {
    const std::string resolved = ResolvedFolder(folder);
    if (resolved.empty())
      return std::nullopt;
    return ResolvedCardHolding(resolved, LinuxCardsHolding("/", resolved));
  }

  // The pages that the file's write left in the cache are dropped before it is read, so that
  // the read goes to the card. Only pages already written back can be dropped: the write has
  // flushed the file before this.
  std::string ReadFromMedium(const std::string& name) override {
    const rtl::Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.Get(), &status) != 0)
      throw rtl::OpenError(name, errno);
    if (!S_ISREG(status.st_mode))
      throw rtl::OpenError(name, S_ISDIR(status.st_mode) ? EISDIR : ENXIO);
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_DONTNEED);
    std::string bytes;
    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(file.Get(), buffer, sizeof buffer)) != 0) {
      if (read < 0 && errno == EINTR)
        continue;
      if (read < 0)
        throw rtl::ReadError(name, errno);
      bytes.append(buffer, static_cast<std::size_t>(read));
    }
    return bytes;
  }
};

} // namespace

CardSystem& SystemCards() {
  static LinuxCardSystem cards;
  return cards;
}

std::string ResolvedFolder(const std::string& folder) {
  std::unique_ptr<char, decltype(&std::free)> resolved(
      ::realpath(folder.empty() ? "." : folder.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

} // namespace cli
