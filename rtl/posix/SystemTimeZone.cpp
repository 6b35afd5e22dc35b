#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "rtl/Exception.h"
#include "rtl/TimeZone.h"

namespace rtl {

namespace {

// TZ set to `value` while this lives, so that localtime_r answers for that zone; the program's
// one thread is the only one that reads TZ.
class ScopedTz {
public:
  explicit ScopedTz(const std::string& value) {
    if (const char* previous = std::getenv("TZ"))
      previous_ = previous;
    ::setenv("TZ", value.c_str(), 1);
    ::tzset();
  }
  ~ScopedTz() {
    if (previous_)
      ::setenv("TZ", previous_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  ScopedTz(const ScopedTz&) = delete;
  ScopedTz& operator=(const ScopedTz&) = delete;

private:
  std::optional<std::string> previous_;
};

// A zone that cannot answer (a year past what the C library counts) is an error, never UTC.
long OffsetOfLocalTime(UnixSeconds instant, const std::string& name) {
  const std::time_t at = static_cast<std::time_t>(instant);
  std::tm local{};
  errno = 0;
  if (!::localtime_r(&at, &local))
    throw EZoneError(name, errno);
  return local.tm_gmtoff;
}

// The C library's own reading of the zone database: glibc's, linked statically or not, reads
// the zone's file itself and follows its rule for the years after the file's last change.
class PosixZone final : public TimeZone {
public:
  // `tz` as TZ takes it; empty for the local zone as the environment gives it. `name` as the
  // user named it, empty for the local zone.
  PosixZone(std::string tz, std::string name) : tz_(std::move(tz)), name_(std::move(name)) {}

  int OffsetAt(UnixSeconds instant) const override {
    if (tz_.empty())
      return static_cast<int>(OffsetOfLocalTime(instant, name_));
    const ScopedTz zone(tz_);
    return static_cast<int>(OffsetOfLocalTime(instant, name_));
  }

private:
  std::string tz_;
  std::string name_;
};

std::string ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// A name as the database spells them: parts of letters, digits, "_", "-", "+" joined by "/",
// none of them "." or "..", so that no name reaches outside the zone folder.
bool IsZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/')
    return false;
  std::size_t partStart = 0;
  for (std::size_t at = 0; at <= name.size(); ++at) {
    if (at == name.size() || name[at] == '/') {
      const auto part = name.substr(partStart, at - partStart);
      if (part.empty() || part == "." || part == ".." || part.front() == '.')
        return false;
      partStart = at + 1;
      continue;
    }
    const char c = name[at];
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' || c == '.';
    if (!allowed)
      return false;
  }
  return true;
}

// The C library takes a name it does not find for UTC, so the file is looked at here: a zone's
// file begins with "TZif".
bool HoldsZoneData(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, 4) && std::string_view(magic, 4) == "TZif";
}

} // namespace

std::unique_ptr<TimeZone> LocalTimeZone() {
  return std::make_unique<PosixZone>("", "");
}

std::unique_ptr<TimeZone> SystemTimeZone(std::string_view name) {
  if (!IsZoneName(name))
    return nullptr;
  const std::string path = ZoneFolder() + "/" + std::string(name);
  if (!HoldsZoneData(path))
    return nullptr;
  return std::make_unique<PosixZone>(":" + path, std::string(name));
}

bool SystemZoneNamesKnown() {
  return true;
}

} // namespace rtl
