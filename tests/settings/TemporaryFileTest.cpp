// The temporary file of the whole-file write: its names, and what it does when a name is taken.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WriteOverOld.h"
#include "settings/WholeFileWrite.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using testing_support::ExpectNewOrOldWithReason;
using testing_support::Fault;
using testing_support::FaultPoint;
using testing_support::FaultyFileSystem;
using testing_support::kEveryTime;
using testing_support::kOnlyTheTarget;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(TemporaryFile, EveryWriteOfARunTriesANameOfItsOwn) {
  TempFolder folder;
  // Records each name before passing the create on, so a refused attempt would be counted too.
  // Exactly two names for two writes also shows that the target itself is not opened through
  // Create: it only appears through the replace.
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

// Three clashes lead to a fourth create that succeeds. If each name is taken, the write gives up
// after 100 creates. A missing folder would fail for any name, so that error ends the search at
// the first create.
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
  // With a failing row the old content must survive and the message must carry the row's code,
  // also after 100 attempts.
  ExpectNewOrOldWithReason(row.written, row.code);
  EXPECT_EQ(clashing.Calls(FaultPoint::Create), row.attempts);
  // Holds for the failing rows as well: a create that failed left nothing to remove.
  EXPECT_EQ(folder.Entries(), kOnlyTheTarget);
}

INSTANTIATE_TEST_SUITE_P(Clashes, TemporaryNameClash, testing::ValuesIn(kClashes),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
