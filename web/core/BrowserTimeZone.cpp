#include "web/core/BrowserTimeZone.h"

#include <emscripten.h>

// The page's answer (core.js): the wall time of the zone named by the `length` bytes at `zone`
// (an IANA name, ASCII) at `instant`, seconds since the epoch, as year, month, day, hour,
// minute and second.
EM_JS(void, zed_wall_time, (const char* zone, int length, double instant, int* fields), {
  const name = String.fromCharCode(... HEAPU8.subarray(zone, zone + length));
  const wall = Module["zedWallTime"](name, instant);
  for (let i = 0; i < 6; ++i)
    HEAP32[(fields >> 2) + i] = wall[i];
});

namespace web {

int BrowserTimeZone::OffsetAt(rtl::UnixSeconds instant) const {
  int fields[6] = {};
  zed_wall_time(name_.data(), static_cast<int>(name_.size()), static_cast<double>(instant), fields);
  const rtl::TDateTime wall{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  return static_cast<int>(rtl::UtcInstantOf(wall) - instant);
}

} // namespace web
