// The retry policy for a file that another program holds for a moment, where the whole-file
// write applies it: to the target it replaces and to a temporary file it removes.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "WriteOverOld.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ExpectNewOrOldWithReason;
using testing_support::Fault;
using testing_support::FaultPoint;
using testing_support::FaultyFileSystem;
using testing_support::kOnlyTheTarget;
using testing_support::TempFolder;
using testing_support::WriteBytes;

struct Held {
  const char* name;
  Fault fault;
  int replaces; // tries in all
  std::chrono::milliseconds waited;
  bool written;
};

void PrintTo(const Held& row, std::ostream* out) {
  *out << row.name;
}

// The row without a count fails on each try, so its numbers show the limits: one try and ten
// repeats make 11, and ten waits of 50 ms make 500 ms. Three failures cost three waits, 150 ms,
// and the fourth try succeeds. An error that is not about sharing gets one try and no wait.
const Held kHeld[] = {
    {"ForThreeTries", {FaultPoint::Replace, testing_support::kSharingError, 3}, 4, 150ms, true},
#ifdef _WIN32
    {"DenyingAccessForThreeTries", {FaultPoint::Replace, ERROR_ACCESS_DENIED, 3}, 4, 150ms, true},
#endif
    {"ForGood", {FaultPoint::Replace, testing_support::kSharingError}, 11, 500ms, false},
    {"RefusedForAnotherReason", {FaultPoint::Replace, testing_support::kIoError}, 1, 0ms, false},
};

class HeldTarget : public testing::TestWithParam<Held> {};

TEST_P(HeldTarget, IsTriedAgainFiftyMillisecondsApartUpToTenTimes) {
  const auto& row = GetParam();
  TempFolder folder;
  WriteBytes("usercfg.txt", "old");
  FaultyFileSystem holding({row.fault});
  // Declared after the file system it installs, so it is destroyed first and never outlasts it.
  rtl::ScopedFileSystem seam(holding);
  ExpectNewOrOldWithReason(row.written, row.fault.code);
  EXPECT_EQ(holding.Calls(FaultPoint::Replace), row.replaces);
  EXPECT_EQ(holding.waited, row.waited);
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

INSTANTIATE_TEST_SUITE_P(Targets, HeldTarget, testing::ValuesIn(kHeld),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HeldLeftover, ARemovalThatFailsOnceIsTriedAgain) {
  TempFolder folder;
  WriteBytes("usercfg.txt", "old");
  // The I/O error ends the replace without a retry, and the write then removes its temporary file.
  // That removal meets a sharing error once, waits 50 ms and succeeds on the second try.
  FaultyFileSystem faulty({Fault{FaultPoint::Replace, testing_support::kIoError},
                           Fault{FaultPoint::Delete, testing_support::kSharingError, 1}});
  rtl::ScopedFileSystem seam(faulty);
  // The reason expected is that of the replace, although the failed removal came later with an
  // error of its own.
  ExpectNewOrOldWithReason(false, testing_support::kIoError);
  EXPECT_EQ(faulty.Calls(FaultPoint::Delete), 2);
  EXPECT_EQ(faulty.waited, 50ms);
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

} // namespace
