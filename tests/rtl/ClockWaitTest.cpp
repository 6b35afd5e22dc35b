// The wait for the cue and Ctrl-C: one that comes at the worst moment, after the wait has looked
// for it and before it sleeps, still ends the wait at once.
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

TEST(ClockWait, ACtrlCJustBeforeTheSleepEndsTheWaitAtOnce) {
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
