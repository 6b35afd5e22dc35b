/*
 * Checks that writing a whole file either puts the complete new content in place or keeps the old
 * file, with no temporary file left behind. The tests run the real write in a temporary folder and
 * install file systems that forward to the real one but fail, shorten or record chosen calls.
 * Content goes to an exclusively created temporary file, which then replaces the target, and the
 * volume of the folder is flushed last. Writing several files follows the same path file by file,
 * so a late failure leaves the earlier files new. A failed create or replace is reported as a
 * create error, and a failed write, flush or close as a write error.
 */
#include "settings/WholeFileWrite.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/SysError.h"
#include "support/ErrorMessage.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using testing_support::FaultPoint;
using testing_support::MessageOf;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The message up to the system's reason, which differs between systems, and that one is there.
void ExpectNamesFileWithReason(const std::string& message, const std::string& start) {
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(message.rfind(start, 0), 0u) << message;
  // More than one character must follow, so a lone punctuation mark does not pass as a reason.
  EXPECT_GT(message.size(), start.size() + 1) << "no reason in: " << message;
}

TEST(WriteWholeFile, CreatesOrReplacesTheWholeFile) {
  TempFolder folder;
  settings::WriteWholeFile("usercfg.txt", "short");
  EXPECT_EQ(ReadBytes("usercfg.txt"), "short");

  // The old file is longer than the new text, so writing over it in place without cutting it would
  // leave a tail of old bytes.
  WriteBytes("usercfg.txt", std::string(500, 'o'));
  settings::WriteWholeFile("usercfg.txt", "new text");
  EXPECT_EQ(ReadBytes("usercfg.txt"), "new text");

  // Empty text is valid and leaves an existing file of no bytes; it does not delete the file.
  settings::WriteWholeFile("usercfg.txt", "");
  EXPECT_EQ(ReadBytes("usercfg.txt"), "");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"usercfg.txt"});
}

TEST(WriteWholeFile, WritesIntoTheFolderOfAPath) {
  TempFolder folder;
  std::filesystem::create_directory("sd card");
  settings::WriteWholeFile("sd card/usercfg.txt", "text");
  EXPECT_EQ(ReadBytes("sd card/usercfg.txt"), "text");
  // One entry means that the temporary file, too, is gone from the subfolder, which the listing of
  // the outer folder would not show.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sd card"),
                          std::filesystem::directory_iterator()),
            1);
}

// On POSIX systems a rename over a file depends on the rights of the folder, not of the file, so
// the refusal has to come from the write itself.
TEST(WriteWholeFile, LeavesAReadOnlyFileAsItWas) {
  TempFolder folder;
  WriteBytes("usercfg.txt", "old content");
  testing_support::MakeReadOnly("usercfg.txt");
  ExpectNamesFileWithReason(
      MessageOf<rtl::EFCreateError>([] { settings::WriteWholeFile("usercfg.txt", "new"); }),
      "Cannot create file usercfg.txt. ");
  EXPECT_EQ(ReadBytes("usercfg.txt"), "old content");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"usercfg.txt"});
}

TEST(WriteWholeFile, LeavesADirectoryOfThatNameAlone) {
  TempFolder folder;
  std::filesystem::create_directory("usercfg.txt");
  // A file inside makes it visible if the directory were emptied or replaced by a new one.
  WriteBytes("usercfg.txt/inside", "kept");
  ExpectNamesFileWithReason(
      MessageOf<rtl::EFCreateError>([] { settings::WriteWholeFile("usercfg.txt", "new"); }),
      "Cannot create file usercfg.txt. ");
  EXPECT_TRUE(std::filesystem::is_directory("usercfg.txt"));
  EXPECT_EQ(ReadBytes("usercfg.txt/inside"), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"usercfg.txt"});
}

struct FaultCase {
  const char* name;
  FaultPoint fault;
  bool createError; // EFCreateError, else EWriteError
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const FaultCase& row, std::ostream* out) {
  *out << row.name;
}

class WriteWholeFileFaults : public testing::TestWithParam<FaultCase> {};

// Whichever step fails, the old content must stay and the temporary file must go. The faults cover
// the path in order, from the create to the replace, and only the kind of error differs.
TEST_P(WriteWholeFileFaults, KeepTheOldFileAndLeaveNoTemporaryFile) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "old content");
  testing_support::FaultyFileSystem faulty(GetParam().fault);
  rtl::ScopedFileSystem seam(faulty);
  const auto write = [] { settings::WriteWholeFile("Save Config.txt", "new content"); };
  // Failing to create the temporary file or to put it in place counts as not creating the target;
  // failures while its content is written, flushed or closed count as not writing it.
  if (GetParam().createError)
    ExpectNamesFileWithReason(MessageOf<rtl::EFCreateError>(write),
                              "Cannot create file Save Config.txt. ");
  else
    ExpectNamesFileWithReason(MessageOf<rtl::EWriteError>(write),
                              "Cannot write file Save Config.txt. ");
  EXPECT_EQ(ReadBytes("Save Config.txt"), "old content");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Save Config.txt"});
}

INSTANTIATE_TEST_SUITE_P(EveryFailurePoint, WriteWholeFileFaults,
                         testing::Values(FaultCase{"Create", FaultPoint::Create, true},
                                         FaultCase{"Write", FaultPoint::Write, false},
                                         FaultCase{"Flush", FaultPoint::Flush, false},
                                         FaultCase{"Close", FaultPoint::Close, false},
                                         FaultCase{"Replace", FaultPoint::Replace, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A temporary name already taken is passed over, and the file there is not touched.
TEST(WriteWholeFile, TakesAnotherTemporaryNameWhenOneIsTaken) {
  TempFolder folder;
  class TakenNames final : public testing_support::ForwardingFileSystem {
  public:
    rtl::FileHandle Create(const std::string& name, rtl::CreateMode mode) override {
      // Plants a file under the first three names just before the real create, which then fails
      // because the name exists. The mode is tested first, so only exclusive creates are counted;
      // the fourth finds 3 in the counter, plants nothing and leaves it at 4.
      if (mode == rtl::CreateMode::Exclusive && attempts++ < 3)
        WriteBytes(name, "someone else's");
      return ForwardingFileSystem::Create(name, mode);
    }
    int attempts = 0;
  } taken;
  rtl::ScopedFileSystem seam(taken);
  settings::WriteWholeFile("usercfg.txt", "text");
  EXPECT_EQ(ReadBytes("usercfg.txt"), "text");
  EXPECT_EQ(taken.attempts, 4);
  // Three planted files and the target: the write removes only a temporary file that it made
  // itself.
  EXPECT_EQ(folder.Entries().size(), 4u);
}

// A write the system takes in part goes on, so that a failure carries the system's own reason.
TEST(WriteWholeFile, WritesWhatTheSystemTakesInPartsWhole) {
  TempFolder folder;
  // The length is no multiple of seven: 28 full parts cover 196 bytes and a last part of 4 must
  // follow, so the end of the loop is tested too.
  const std::string text(200, 'x');
  testing_support::ShortWriteFileSystem sevenAtATime(7);
  rtl::ScopedFileSystem seam(sevenAtATime);
  settings::WriteWholeFile("usercfg.txt", text);
  EXPECT_EQ(ReadBytes("usercfg.txt"), text);
}

TEST(WriteWholeFile, ANearlyFullDiskIsReportedWithItsReason) {
  TempFolder folder;
  testing_support::ShortWriteFileSystem nearlyFull(64, 100);
  rtl::ScopedFileSystem seam(nearlyFull);
  EXPECT_EQ(MessageOf<rtl::EWriteError>(
                [] { settings::WriteWholeFile("usercfg.txt", std::string(200, 'x')); }),
            "Cannot write file usercfg.txt. " +
                rtl::SysErrorMessage(testing_support::kNoSpaceError));
  // There was no old file, so nothing at all may remain, neither a partial target nor the
  // temporary file.
  EXPECT_TRUE(folder.Entries().empty());
}

// Only what can be known beforehand is checked for all files first: a replace that fails
// later, the target held by another program, stops at its file after the files before it.
TEST(WriteWholeFiles, AReplaceThatFailsLaterStopsAtItsFile) {
  TempFolder folder;
  WriteBytes("first.txt", "old first");
  WriteBytes("second.txt", "old second");
  class SecondHeld final : public testing_support::ForwardingFileSystem {
  public:
    bool Replace(const std::string& from, const std::string& to) override {
      // Set anew by each replace, so the forced error applies only from the replace of second.txt
      // on. It stays set while the temporary file is removed, and an I/O error is not one that is
      // tried again.
      held = to == "second.txt";
      return !held && ForwardingFileSystem::Replace(from, to);
    }
    int LastError() override {
      return held ? testing_support::kIoError : ForwardingFileSystem::LastError();
    }
    bool held = false;
  } secondHeld;
  rtl::ScopedFileSystem seam(secondHeld);
  EXPECT_EQ(MessageOf<rtl::EFCreateError>([] {
              settings::WriteWholeFiles({{"first.txt", "new first"}, {"second.txt", "new"}});
            }),
            "Cannot create file second.txt. " + rtl::SysErrorMessage(testing_support::kIoError));
  // The first file is not rolled back: several files are not replaced as one unit.
  EXPECT_EQ(ReadBytes("first.txt"), "new first");
  EXPECT_EQ(ReadBytes("second.txt"), "old second");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"first.txt", "second.txt"}));
}

// What a card needs to be safe to pull (a syncfs on Linux) comes once per folder after all of
// its files are in place, and also when a later file fails: the files before it, and the
// removal of the failed one's temporary file, must reach the card too.
class VolumeFlushes final : public testing_support::ForwardingFileSystem {
public:
  bool Replace(const std::string& from, const std::string& to) override {
    // Returns before recording, so the list holds only replaces that were passed on.
    if (to == failingTarget)
      return false;
    calls.push_back("replace " + to);
    return ForwardingFileSystem::Replace(from, to);
  }
  bool FlushVolume(const std::string& folder) override {
    // Recorded before the outcome is decided, so a flush that is made to fail still counts as
    // asked for.
    calls.push_back("flush " + folder);
    return !flushFails && ForwardingFileSystem::FlushVolume(folder);
  }
  int LastError() override {
    // Depends on how the object is set up, not on which call failed last: once a failure is
    // configured, each query gives the I/O error. Set up the failure before the write starts.
    return flushFails || !failingTarget.empty() ? testing_support::kIoError
                                                : ForwardingFileSystem::LastError();
  }
  std::vector<std::string> calls;
  std::string failingTarget;
  bool flushFails = false;
};

TEST(WriteWholeFiles, FlushesTheFolderVolumeOnceAfterAllItsFiles) {
  TempFolder folder;
  std::filesystem::create_directory("card");
  VolumeFlushes flushes;
  rtl::ScopedFileSystem seam(flushes);
  settings::WriteWholeFiles({{"card/usercfg.txt", "new"}, {"card/Save Config.txt", "saved"}});
  // Both files share a folder, so one flush follows the two replaces, not one after each. The
  // folder is passed with its trailing slash.
  EXPECT_EQ(flushes.calls,
            (std::vector<std::string>{"replace card/usercfg.txt", "replace card/Save Config.txt",
                                      "flush card/"}));
  settings::WriteWholeFile("usercfg.txt", "here");
  // A name without a folder gives an empty folder string, which stands for the working folder.
  EXPECT_EQ(flushes.calls.back(), "flush ");
}

TEST(WriteWholeFiles, FlushesTheVolumeAlsoWhenALaterFileFails) {
  TempFolder folder;
  VolumeFlushes flushes;
  flushes.failingTarget = "second.txt";
  rtl::ScopedFileSystem seam(flushes);
  EXPECT_THROW(settings::WriteWholeFiles({{"first.txt", "new first"}, {"second.txt", "new"}}),
               rtl::EFCreateError);
  // The flush comes although the call throws, since first.txt is already in place. The refused
  // replace of second.txt is absent, and no third entry shows a flush per file.
  EXPECT_EQ(flushes.calls, (std::vector<std::string>{"replace first.txt", "flush "}));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"first.txt"}));
}

// Files in place but not known to be on the card: the command must not say done.
TEST(WriteWholeFiles, AFailedVolumeFlushIsAWriteErrorOfTheFirstFile) {
  TempFolder folder;
  VolumeFlushes flushes;
  flushes.flushFails = true;
  rtl::ScopedFileSystem seam(flushes);
  // Both replaces succeed and only the flush fails. It concerns the folder and not one file, so
  // the message names the first file in the list, with the reason of the flush.
  EXPECT_EQ(MessageOf<rtl::EWriteError>([] {
              settings::WriteWholeFiles({{"usercfg.txt", "new"}, {"Save Config.txt", "saved"}});
            }),
            "Cannot write file usercfg.txt. " + rtl::SysErrorMessage(testing_support::kIoError));
}

} // namespace
