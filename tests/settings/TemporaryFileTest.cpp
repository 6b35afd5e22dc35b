// The temporary file of the whole-file write: its names, what it does when a name is taken,
// and its patience with a target or a leftover that another program holds for a moment.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/SysError.h"
#include "settings/WholeFileWrite.h"
#include "support/ErrorMessage.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Fault;
using testing_support::FaultPoint;
using testing_support::FaultyFileSystem;
using testing_support::kEveryTime;
using testing_support::MessageOf;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::vector<std::string> kOnlyTheTarget{"usercfg.txt"};

// Writes "new" over "old": it is there afterwards, or else the write failed with the reason
// for `code` and "old" is still there.
void ExpectNewOrOldWithReason(bool written, int code) {
  if (written) {
    settings::WriteWholeFile("usercfg.txt", "new");
    EXPECT_EQ(ReadBytes("usercfg.txt"), "new");
    return;
  }
  EXPECT_EQ(MessageOf<rtl::EFCreateError>([] { settings::WriteWholeFile("usercfg.txt", "new"); }),
            "Cannot create file usercfg.txt. " + rtl::SysErrorMessage(code));
  EXPECT_EQ(ReadBytes("usercfg.txt"), "old");
}

TEST(TemporaryFile, EveryWriteOfARunTriesANameOfItsOwn) {
  TempFolder folder;
  class FirstNames final : public testing_support::ForwardingFileSystem {
  public:
    rtl::FileHandle Create(const std::string& name, rtl::CreateMode mode) override {
      names.push_back(name);
      return ForwardingFileSystem::Create(name, mode);
    }
    std::vector<std::string> names;
  } recorded;
  rtl::ScopedFileSystem seam(recorded);
  settings::WriteWholeFile("usercfg.txt", "first");
  settings::WriteWholeFile("usercfg.txt", "second");
  ASSERT_EQ(recorded.names.size(), 2u);
  EXPECT_NE(recorded.names[0], recorded.names[1]);
}

struct Clash {
  const char* name;
  int code;
  int times;    // creates that fail so
  int attempts; // creates tried in all
  bool written;
};

void PrintTo(const Clash& row, std::ostream* out) {
  *out << row.name;
}

const Clash kClashes[] = {
    {"NameExists", testing_support::kNameTakenError, 3, 4, true},
#ifdef _WIN32
    {"FileStillBeingDeleted", ERROR_ACCESS_DENIED, 3, 4, true},
#endif
    // The reason is the last create's, not what later calls left behind.
    {"EveryNameTaken", testing_support::kNameTakenError, kEveryTime, 100, false},
    {"FolderRefusesAtOnce", testing_support::kNoFolderError, kEveryTime, 1, false},
};

class TemporaryNameClash : public testing::TestWithParam<Clash> {};

TEST_P(TemporaryNameClash, MovesOnToTheNextNameOnlyWhileTheNameIsTaken) {
  const auto& row = GetParam();
  TempFolder folder;
  WriteBytes("usercfg.txt", "old");
  FaultyFileSystem clashing({Fault{FaultPoint::Create, row.code, row.times}});
  rtl::ScopedFileSystem seam(clashing);
  ExpectNewOrOldWithReason(row.written, row.code);
  EXPECT_EQ(clashing.Calls(FaultPoint::Create), row.attempts);
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

INSTANTIATE_TEST_SUITE_P(Clashes, TemporaryNameClash, testing::ValuesIn(kClashes),
                         [](const auto& param) { return std::string(param.param.name); });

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
  rtl::ScopedFileSystem seam(holding);
  ExpectNewOrOldWithReason(row.written, row.fault.code);
  EXPECT_EQ(holding.Calls(FaultPoint::Replace), row.replaces);
  EXPECT_EQ(holding.waited, row.waited);
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

INSTANTIATE_TEST_SUITE_P(Targets, HeldTarget, testing::ValuesIn(kHeld),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TemporaryFile, ARemovalThatFailsOnceIsTriedAgain) {
  TempFolder folder;
  WriteBytes("usercfg.txt", "old");
  FaultyFileSystem faulty({Fault{FaultPoint::Replace, testing_support::kIoError},
                           Fault{FaultPoint::Delete, testing_support::kSharingError, 1}});
  rtl::ScopedFileSystem seam(faulty);
  ExpectNewOrOldWithReason(false, testing_support::kIoError);
  EXPECT_EQ(faulty.Calls(FaultPoint::Delete), 2);
  EXPECT_EQ(faulty.waited, 50ms);
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

} // namespace
