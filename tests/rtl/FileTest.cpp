#include "rtl/File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(FileExists, IsTrueOnlyForAnEntryThatIsNoDirectory) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "x");
  std::filesystem::create_directory("folder");
  EXPECT_TRUE(rtl::FileExists("Save Config.txt"));
  EXPECT_FALSE(rtl::FileExists("folder"));
  EXPECT_FALSE(rtl::FileExists("missing.txt"));
}

TEST(FileCreate, TruncatesOrCreatesExclusively) {
  TempFolder folder;
  WriteBytes("a.txt", "a longer old text");
  {
    rtl::File file(rtl::FileCreate("a.txt"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.WriteAll("new"));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(ReadBytes("a.txt"), "new");
  EXPECT_FALSE(rtl::File(rtl::FileCreate("a.txt", rtl::CreateMode::Exclusive)).IsOpen());
  EXPECT_TRUE(rtl::File(rtl::FileCreate("b.txt", rtl::CreateMode::Exclusive)).IsOpen());
  EXPECT_EQ(ReadBytes("b.txt"), "");
}

TEST(File, ClosesItsHandleWhenMovedOverOrDestroyed) {
  TempFolder folder;
  rtl::File first(rtl::FileCreate("a.txt"));
  ASSERT_TRUE(first.WriteAll("a"));
  first = rtl::File(rtl::FileCreate("b.txt"));
  ASSERT_TRUE(first.WriteAll("b"));
  rtl::File second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  EXPECT_TRUE(second.IsOpen());
  second = rtl::File();
  // Closed files can be removed on Windows too.
  EXPECT_TRUE(std::filesystem::remove("a.txt"));
  EXPECT_TRUE(std::filesystem::remove("b.txt"));
}

} // namespace
