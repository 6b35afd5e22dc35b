// A card without a free cluster: no room for the temporary file, but the text fits where the
// old file lies, so an existing file is rewritten in place.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/FileErrors.h"
#include "rtl/SysError.h"
#include "settings/WholeFileWrite.h"
#include "support/ErrorMessage.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using testing_support::Fault;
using testing_support::FaultPoint;
using testing_support::FaultyFileSystem;
using testing_support::kIoError;
using testing_support::kNoSpaceError;
using testing_support::kQuotaError;
using testing_support::MessageOf;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr char kTarget[] = "usercfg.txt";

// 200 bytes that are not all alike, so that a shifted or repeated piece shows.
std::string NewText() {
  // The lines read Line0=0, Line1=7, Line2=14 and so on until there are at least 200 bytes; then
  // the text is cut to size.
  std::string text;
  for (int line = 0; text.size() < 200; ++line)
    text += "Line" + std::to_string(line) + "=" + std::to_string(line * 7) + "\r\n";
  return text.substr(0, 200);
}

// With 200 new bytes, this old file has to shrink, or 300 old bytes would trail the text, while
// the other has to grow from 3.
const std::string kLonger(500, 'o');
const std::string kShorter = "old";

struct FullCard {
  const char* name;
  // A fault at a write or flush has to hit the temporary file alone: the rewrite in place passes
  // the same fault points and must then succeed.
  Fault fault;
  std::optional<std::string> old; // none: no target yet
};

void PrintTo(const FullCard& row, std::ostream* out) {
  *out << row.name;
}

// Space can run out when the temporary file is created, written or flushed; each has to lead to
// the same fallback, and a used-up quota counts as no space.
const FullCard kFullCards[] = {
    {"NoSpaceAtCreateOverLongerFile", {FaultPoint::Create, kNoSpaceError}, kLonger},
    {"NoSpaceAtCreateOverShorterFile", {FaultPoint::Create, kNoSpaceError}, kShorter},
    {"NoSpaceAtWriteOverLongerFile", {FaultPoint::Write, kNoSpaceError, 1}, kLonger},
    {"NoSpaceAtWriteOverShorterFile", {FaultPoint::Write, kNoSpaceError, 1}, kShorter},
    {"NoSpaceAtFlushOverLongerFile", {FaultPoint::Flush, kNoSpaceError, 1}, kLonger},
    {"QuotaUsedUpAtCreate", {FaultPoint::Create, kQuotaError}, kLonger},
    {"NoSpaceAtCreateWithoutTarget", {FaultPoint::Create, kNoSpaceError}, std::nullopt},
    {"NoSpaceAtWriteWithoutTarget", {FaultPoint::Write, kNoSpaceError, 1}, std::nullopt},
};

class FullCardWrite : public testing::TestWithParam<FullCard> {};

TEST_P(FullCardWrite, RewritesAnExistingFileInPlaceAndCreatesNone) {
  const auto& row = GetParam();
  TempFolder folder;
  if (row.old)
    WriteBytes(kTarget, *row.old);
  FaultyFileSystem card({row.fault});
  rtl::ScopedFileSystem seam(card);
  const auto write = [] { settings::WriteWholeFile(kTarget, NewText()); };
  // A row with an old file expects success, shown by the new bytes and a single open for writing.
  // A row without one expects the first failure back, since there is nothing to write over.
  if (row.old) {
    write();
    EXPECT_EQ(ReadBytes(kTarget), NewText());
    EXPECT_EQ(card.Calls(FaultPoint::OpenWrite), 1);
    // The temporary file that failed has to be gone as well.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kTarget});
    return;
  }
  // The exception follows the step that failed, creating or writing, and the reason is the
  // system's text for the injected code.
  const std::string reason = ". " + rtl::SysErrorMessage(row.fault.code);
  if (row.fault.point == FaultPoint::Create)
    EXPECT_EQ(MessageOf<rtl::EFCreateError>(write), "Cannot create file usercfg.txt" + reason);
  else
    EXPECT_EQ(MessageOf<rtl::EWriteError>(write), "Cannot write file usercfg.txt" + reason);
  // The target was not even tried in place, and no temporary file is left.
  EXPECT_EQ(card.Calls(FaultPoint::OpenWrite), 0);
  EXPECT_TRUE(folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Cards, FullCardWrite, testing::ValuesIn(kFullCards),
                         [](const auto& param) { return std::string(param.param.name); });

struct InPlaceFault {
  const char* name;
  Fault fault;
};

void PrintTo(const InPlaceFault& row, std::ostream* out) {
  *out << row.name;
}

// The temporary file is not created in these cases, so the first write is the one in place.
// Growing from 3 bytes to 200, it can still run out of space.
const InPlaceFault kInPlaceFaults[] = {
    {"Open", {FaultPoint::OpenWrite, kIoError}},
    {"Write", {FaultPoint::Write, kIoError}},
    {"NoSpaceForTheLongerTextEither", {FaultPoint::Write, kNoSpaceError}},
    {"SetEnd", {FaultPoint::SetEnd, kIoError}},
    {"Flush", {FaultPoint::Flush, kIoError}},
    {"Close", {FaultPoint::Close, kIoError}},
};

class FullCardRewriteFault : public testing::TestWithParam<InPlaceFault> {};

// Whichever step in place fails, even the open, the error is a write error with the code of that
// step as its reason. The old bytes may be gone by then, so the test does not look at them; it
// asks that the file still exists and is alone.
TEST_P(FullCardRewriteFault, IsReportedAsAWriteWithItsReason) {
  TempFolder folder;
  WriteBytes(kTarget, kShorter);
  // The first fault forces the path in place, the second breaks a step on it.
  FaultyFileSystem card({Fault{FaultPoint::Create, kNoSpaceError}, GetParam().fault});
  rtl::ScopedFileSystem seam(card);
  EXPECT_EQ(MessageOf<rtl::EWriteError>([] { settings::WriteWholeFile(kTarget, NewText()); }),
            "Cannot write file usercfg.txt. " + rtl::SysErrorMessage(GetParam().fault.code));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{kTarget});
}

INSTANTIATE_TEST_SUITE_P(Steps, FullCardRewriteFault, testing::ValuesIn(kInPlaceFaults),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FullCardWrite, ADirectoryOrAReadOnlyFileIsRefusedAsBefore) {
  for (const bool directory : {true, false}) {
    SCOPED_TRACE(directory ? "directory" : "read-only file");
    TempFolder folder;
    if (directory) {
      std::filesystem::create_directory(kTarget);
    } else {
      WriteBytes(kTarget, kLonger);
      testing_support::MakeReadOnly(kTarget);
    }
    FaultyFileSystem card({Fault{FaultPoint::Create, kNoSpaceError}});
    rtl::ScopedFileSystem seam(card);
    // The reason has to be the target's own refusal, although the injected failure is lack of
    // space; the fallback may not be used to get around it.
    const int code = directory ? rtl::DirectoryErrorCode() : rtl::AccessDeniedErrorCode();
    EXPECT_EQ(MessageOf<rtl::EFCreateError>([] { settings::WriteWholeFile(kTarget, NewText()); }),
              "Cannot create file usercfg.txt. " + rtl::SysErrorMessage(code));
    EXPECT_EQ(card.Calls(FaultPoint::OpenWrite), 0);
    if (!directory) {
      EXPECT_EQ(ReadBytes(kTarget), kLonger);
    }
  }
}

// Only a file that is the folder's own, under no other name, is rewritten in place: a link to a
// file elsewhere, or a second name of a file, would carry the text to where it does not belong.
struct OtherName {
  const char* name;
  bool own;        // the folder's own file, written
  const char* how; // how the target gets its name beside "elsewhere.txt"
};

void PrintTo(const OtherName& row, std::ostream* out) {
  *out << row.name;
}

const OtherName kOtherNames[] = {
    {"OwnFile", true, "copy"},
    {"SymbolicLinkToAFileElsewhere", false, "symlink"},
    {"HardLinkOfAFileElsewhere", false, "hardlink"},
};

class FullCardTarget : public testing::TestWithParam<OtherName> {};

TEST_P(FullCardTarget, IsRewrittenInPlaceOnlyWhenItIsTheFoldersOwn) {
  namespace fs = std::filesystem;
  const auto& row = GetParam();
  TempFolder folder;
  fs::create_directory("elsewhere");
  WriteBytes("elsewhere/file.txt", kLonger);
  std::error_code error;
  // A std::string, so that the comparisons look at characters and not at addresses.
  const std::string how = row.how;
  if (how == "copy")
    fs::copy_file("elsewhere/file.txt", kTarget, error);
  else if (how == "symlink")
    fs::create_symlink("elsewhere/file.txt", kTarget, error);
  else
    fs::create_hard_link("elsewhere/file.txt", kTarget, error);
  // Making links can need a right or a file system that is not there, so such a case is skipped,
  // not failed.
  if (error)
    GTEST_SKIP() << "this system makes no " << how << ": " << error.message();
  FaultyFileSystem card({Fault{FaultPoint::Create, kNoSpaceError}});
  rtl::ScopedFileSystem seam(card);
  const auto write = [] { settings::WriteWholeFile(kTarget, NewText()); };
  if (row.own) {
    write();
    EXPECT_EQ(ReadBytes(kTarget), NewText());
  } else {
    // No exact reason is expected, just that one follows the prefix.
    const auto message = MessageOf<rtl::EWriteError>(write);
    EXPECT_TRUE(message.starts_with("Cannot write file usercfg.txt. ")) << message;
    EXPECT_GT(message.size(), std::string("Cannot write file usercfg.txt. ").size()) << message;
  }
  // Holds in all three cases: a copy shares nothing with its source, and a link must not carry the
  // new text there.
  EXPECT_EQ(ReadBytes("elsewhere/file.txt"), kLonger);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"elsewhere", kTarget}));
}

INSTANTIATE_TEST_SUITE_P(Cards, FullCardTarget, testing::ValuesIn(kOtherNames),
                         [](const auto& param) { return std::string(param.param.name); });

// Any other failure of the temporary file keeps the old file whole, as the replace promises.
TEST(FullCardWrite, OnlyLackOfSpaceTakesThePathInPlace) {
  TempFolder folder;
  WriteBytes(kTarget, kLonger);
  // The fault hits the write of the temporary file, before the target is touched; opening the
  // target for writing after it would put the old bytes at risk.
  FaultyFileSystem failing({Fault{FaultPoint::Write, kIoError, 1}});
  rtl::ScopedFileSystem seam(failing);
  EXPECT_THROW(settings::WriteWholeFile(kTarget, NewText()), rtl::EWriteError);
  EXPECT_EQ(failing.Calls(FaultPoint::OpenWrite), 0);
  EXPECT_EQ(ReadBytes(kTarget), kLonger);
}

} // namespace
