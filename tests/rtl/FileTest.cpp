#include "rtl/File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "support/Fifo.h"
#include "support/Watchdog.h"
#endif

namespace {

using testing_support::ReadBytes;
using testing_support::ShortWriteFileSystem;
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

TEST(FileWriteAll, GoesOnUntilTheSystemHasTakenTheWholeText) {
  TempFolder folder;
  ShortWriteFileSystem threeAtATime(3);
  rtl::ScopedFileSystem seam(threeAtATime);
  rtl::File file(rtl::FileCreate("a.txt"));
  EXPECT_TRUE(file.WriteAll("0123456789"));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadBytes("a.txt"), "0123456789");
  EXPECT_EQ(threeAtATime.writes, 4);
}

TEST(FileWriteAll, StopsAtTheWriteThatFailsAndLeavesItsReason) {
  TempFolder folder;
  ShortWriteFileSystem nearlyFull(4, 6);
  rtl::ScopedFileSystem seam(nearlyFull);
  rtl::File file(rtl::FileCreate("a.txt"));
  EXPECT_FALSE(file.WriteAll("0123456789"));
  EXPECT_EQ(rtl::CurrentFileSystem().LastError(), testing_support::kNoSpaceError);
  EXPECT_EQ(nearlyFull.writes, 3);
  file = rtl::File();
  EXPECT_EQ(ReadBytes("a.txt"), "012345");
}

TEST(FileOpenWrite, WritesOverAnExistingFileWhichSetEndCutsOffThere) {
  TempFolder folder;
  WriteBytes("a.txt", "a longer old text");
  rtl::File file(rtl::FileOpenWrite("a.txt"));
  ASSERT_TRUE(file.IsOpen());
#ifdef _WIN32
  // Shared with no one, not even a reader.
  EXPECT_EQ(::CreateFileA("a.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
            INVALID_HANDLE_VALUE);
#endif
  EXPECT_TRUE(file.WriteAll("new"));
  EXPECT_TRUE(rtl::FileSetEnd(file.Handle()));
  EXPECT_TRUE(rtl::FileFlush(file.Handle()));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadBytes("a.txt"), "new");

  EXPECT_FALSE(rtl::File(rtl::FileOpenWrite("missing.txt")).IsOpen());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.txt"});
}

#ifdef _WIN32
constexpr char kDevice[] = "NUL";
#else
constexpr char kDevice[] = "/dev/null";
#endif

// Reads and in-place writes take regular files only: a device gives no file's bytes.
TEST(FileOpen, RefusesADirectoryOrADevice) {
  TempFolder folder;
  std::filesystem::create_directory("Save Config.txt");
  for (const char* name : {"Save Config.txt", kDevice}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(rtl::File(rtl::FileOpenRead(name)).IsOpen());
    EXPECT_FALSE(rtl::File(rtl::FileOpenWrite(name)).IsOpen());
  }
}

#ifndef _WIN32
// Without a partner at the other end, opening a FIFO would wait for one for ever.
TEST(FileOpen, RefusesAFifoAtOnce) {
  TempFolder folder;
  const testing_support::Fifo fifo("Save Config.txt");
  bool readOpened = true, writeOpened = true;
  EXPECT_TRUE(testing_support::ReturnsWithin(
      std::chrono::seconds(5), [&] { fifo.Release(); },
      [&] {
        readOpened = rtl::File(rtl::FileOpenRead("Save Config.txt")).IsOpen();
        writeOpened = rtl::File(rtl::FileOpenWrite("Save Config.txt")).IsOpen();
      }));
  EXPECT_FALSE(readOpened);
  EXPECT_FALSE(writeOpened);
}
#endif

} // namespace
