#pragma once
#include <optional>

namespace rtl {

// Microseconds since 1970-01-01 00:00:00 UTC by the system's clock, the clock that the camera's
// clock is set from.
long long SystemClockMicros();

// Whether the system keeps its clock synchronised to a time source: nothing where the system
// does not tell.
std::optional<bool> SystemClockSynchronised();

} // namespace rtl
