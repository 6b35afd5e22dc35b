#include "rtl/TimeZone.h"

#include <algorithm>
#include <cstdlib>

namespace rtl {

namespace {

class FixedZone final : public TimeZone {
public:
  explicit FixedZone(int offset) : offset_(offset) {}
  int OffsetAt(UnixSeconds) const override { return offset_; }

private:
  int offset_;
};

std::optional<int> TwoDigits(std::string_view text) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return std::nullopt;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

std::string TwoDigitText(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

} // namespace

std::unique_ptr<TimeZone> FixedOffsetZone(int offsetSeconds) {
  return std::make_unique<FixedZone>(offsetSeconds);
}

std::optional<int> FixedOffsetOf(std::string_view name) {
  if (!name.starts_with("UTC"))
    return std::nullopt;
  name.remove_prefix(3);
  if (name.empty())
    return 0;
  // "+HH:MM" or "-HH:MM".
  if (name.size() != 6 || (name[0] != '+' && name[0] != '-') || name[3] != ':')
    return std::nullopt;
  const auto hours = TwoDigits(name.substr(1, 2));
  const auto minutes = TwoDigits(name.substr(4, 2));
  if (!hours || !minutes || *minutes > 59 || *hours * 60 + *minutes > 14 * 60)
    return std::nullopt;
  const int offset = *hours * 3600 + *minutes * 60;
  return name[0] == '-' ? -offset : offset;
}

std::string ZoneErrorText(std::string_view name) {
  return name.empty() ? std::string("Cannot read the time zone of this computer")
                      : "Cannot read the time zone " + std::string(name);
}

std::string OffsetName(int offsetSeconds) {
  if (offsetSeconds == 0)
    return "UTC";
  const int minutes = std::abs(offsetSeconds) / 60;
  return std::string("UTC") + (offsetSeconds < 0 ? "-" : "+") + TwoDigitText(minutes / 60) + ":" +
         TwoDigitText(minutes % 60);
}

std::unique_ptr<TimeZone> FindTimeZone(std::string_view name) {
  if (const auto offset = FixedOffsetOf(name))
    return FixedOffsetZone(*offset);
  return SystemTimeZone(name);
}

TDateTime WallTimeAt(const TimeZone& zone, UnixSeconds instant) {
  return UtcDateTimeOf(instant + zone.OffsetAt(instant));
}

std::optional<UnixSeconds> InstantOfWallTime(const TimeZone& zone, const TDateTime& wall) {
  const UnixSeconds asUtc = UtcInstantOf(wall);
  // The offsets the zone has around that wall time: before a change near it, and after it.
  std::optional<UnixSeconds> earliest;
  for (const UnixSeconds probe : {asUtc - kMaxZoneOffset, asUtc, asUtc + kMaxZoneOffset}) {
    const UnixSeconds candidate = asUtc - zone.OffsetAt(probe);
    if (zone.OffsetAt(candidate) + candidate == asUtc)
      earliest = std::min(earliest.value_or(candidate), candidate);
  }
  return earliest;
}

std::optional<UnixSeconds> NextOffsetChange(const TimeZone& zone, UnixSeconds from,
                                            UnixSeconds until) {
  const int offset = zone.OffsetAt(from);
  UnixSeconds before = from;
  for (;;) {
    if (before >= until)
      return std::nullopt;
    const UnixSeconds next = std::min(before + 86400, until);
    if (zone.OffsetAt(next) != offset) {
      // The offset is `offset` at `before` and another at `next`: halve the span down to the
      // second.
      UnixSeconds after = next;
      while (after - before > 1) {
        const UnixSeconds middle = before + (after - before) / 2;
        (zone.OffsetAt(middle) == offset ? before : after) = middle;
      }
      return after;
    }
    before = next;
  }
}

} // namespace rtl
