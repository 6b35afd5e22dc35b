#pragma once
#include <optional>

namespace rtl {

// While one lives, the requests to end the program wait: SIGINT, SIGTERM and SIGHUP; on
// Windows the console's Ctrl-C, Ctrl-Break and close. What is done meanwhile (a folder's two
// files written, put in place and flushed) is done whole; the caller then asks
// HeldInterruptionStatus whether to end. A request that the program ignored when it started (a
// background job's SIGINT) stays ignored. One at a time.
class HeldInterruptions {
public:
  HeldInterruptions();
  ~HeldInterruptions();
  HeldInterruptions(const HeldInterruptions&) = delete;
  HeldInterruptions& operator=(const HeldInterruptions&) = delete;
};

// The status to end with for the first request that came while held, as a shell gives it for
// the signal: 130 for SIGINT (Ctrl-C, Ctrl-Break), 143 for SIGTERM, 129 for SIGHUP (the
// console's close); nothing while none came.
std::optional<int> HeldInterruptionStatus();

} // namespace rtl
