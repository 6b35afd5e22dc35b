#pragma once
#include "rtl/TimeZone.h"

namespace web {

// The zone the page has chosen, answered by the browser's zone database: the page tells the
// core's arithmetic only what wall time that zone shows at an instant.
class BrowserTimeZone final : public rtl::TimeZone {
public:
  int OffsetAt(rtl::UnixSeconds instant) const override;
};

} // namespace web
