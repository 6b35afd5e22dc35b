#pragma once
#include <string>

#include "rtl/TimeZone.h"

namespace web {

// A zone of the browser's zone database, by the name the page gave the call ("" for the
// computer's own zone): the page tells the core's arithmetic only what wall time that zone
// shows at an instant.
class BrowserTimeZone final : public rtl::TimeZone {
public:
  explicit BrowserTimeZone(std::string name) : name_(std::move(name)) {}
  int OffsetAt(rtl::UnixSeconds instant) const override;

private:
  std::string name_;
};

} // namespace web
