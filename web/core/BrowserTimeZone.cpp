#include "web/core/BrowserTimeZone.h"

#include <emscripten.h>

// The wall time of the zone named by the `length` bytes at `zone` (an IANA name, ASCII) at
// `instant`, seconds since the epoch, as year, month, day, hour, minute and second: an import
// of the core, which the page answers (core.js instantiates the core without emscripten's glue).
// The build's own programs under node have the glue, and no browser's zones to read.
EM_JS(void, zed_wall_time, (const char* zone, int length, double instant, int* fields),
      { throw new Error("the build's own programs read no browser's time zone"); });

namespace web {

int BrowserTimeZone::OffsetAt(rtl::UnixSeconds instant) const {
  int fields[6] = {};
  zed_wall_time(name_.data(), static_cast<int>(name_.size()), static_cast<double>(instant), fields);
  const rtl::TDateTime wall{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  return static_cast<int>(rtl::UtcInstantOf(wall) - instant);
}

} // namespace web
