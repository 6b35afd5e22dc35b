// The wait for the cue and Ctrl-C: one that comes at the worst moment, after the wait has looked
// for it and before it sleeps, still ends the wait at once.
#include <signal.h>

#include <csignal>

#include <gtest/gtest.h>

#include "rtl/ClockWait.h"
#include "rtl/SystemClock.h"

namespace {

#ifndef _WIN32
int probes = 0;

void InterruptOnFirstProbe() {
  if (probes++ == 0)
    std::raise(SIGINT);
}

// Ctrl-C as at a terminal while one lives: a runner started in the background hands its tests
// SIGINT ignored, which the wait rightly leaves ignored.
class InterruptAtItsDefault {
public:
  InterruptAtItsDefault() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGINT, &byDefault, &previous_);
  }
  ~InterruptAtItsDefault() { ::sigaction(SIGINT, &previous_, nullptr); }
  InterruptAtItsDefault(const InterruptAtItsDefault&) = delete;
  InterruptAtItsDefault& operator=(const InterruptAtItsDefault&) = delete;

private:
  struct sigaction previous_ {};
};

TEST(ClockWait, ACtrlCJustBeforeTheSleepEndsTheWaitAtOnce) {
  const InterruptAtItsDefault interrupt;
  rtl::ClockWait wait;
  rtl::SetClockWaitProbe(InterruptOnFirstProbe);
  const long long deadline = rtl::SystemClockMicros() + 20 * 1000000LL;
  EXPECT_FALSE(wait.Until(deadline));
  rtl::SetClockWaitProbe(nullptr);
  EXPECT_LT(rtl::SystemClockMicros(), deadline);
  EXPECT_EQ(probes, 1);
}

TEST(ClockWait, ReachesItsDeadlineWithoutCtrlC) {
  rtl::ClockWait wait;
  const long long deadline = rtl::SystemClockMicros() + 50000;
  EXPECT_TRUE(wait.Until(deadline));
  EXPECT_GE(rtl::SystemClockMicros(), deadline);
}
#endif

} // namespace
