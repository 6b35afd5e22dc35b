#include "rtl/File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/ErrorCodes.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

#ifdef _WIN32
#include <windows.h>

#include "rtl/NarrowEncoding.h"
#include "rtl/win32/WideText.h"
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

// What a command is to be told of a folder it was given.
TEST(FolderReadable, IsTrueForAFolderElseLeavesTheSystemsReason) {
  TempFolder folder;
  std::filesystem::create_directory("card");
  WriteBytes("file.txt", "x");
  EXPECT_TRUE(rtl::FolderReadable("card"));
  EXPECT_TRUE(rtl::FolderReadable(""));
  EXPECT_FALSE(rtl::FolderReadable("gone"));
  EXPECT_EQ(rtl::CurrentFileSystem().LastError(), testing_support::kNoEntryError);
  EXPECT_FALSE(rtl::FolderReadable("file.txt"));
#ifdef _WIN32
  EXPECT_EQ(rtl::CurrentFileSystem().LastError(), ERROR_DIRECTORY);
#else
  EXPECT_EQ(rtl::CurrentFileSystem().LastError(), ENOTDIR);
#endif
}

#ifdef _WIN32
// The program's narrow names in UTF-8 for the while.
class Utf8Names : public testing::Test {
protected:
  Utf8Names() { rtl::SetNarrowEncoding(rtl::NarrowEncoding::Utf8); }
  ~Utf8Names() override { rtl::SetNarrowEncoding(rtl::NarrowEncoding::AnsiCodePage); }
};

TEST_F(Utf8Names, ReachTheSystemAsTheyAre) {
  TempFolder folder;
  const std::string name = "\xD0\x9A\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x80\xD0\xB0 \xF0\x9F\x93\xB7.txt";
  EXPECT_EQ(rtl::Widened(name), L"\u041A\u0430\u043C\u0435\u0440\u0430 \U0001F4F7.txt");
  EXPECT_EQ(rtl::Narrowed(rtl::Widened(name)), name);
  {
    rtl::File file(rtl::FileCreate(name));
    ASSERT_TRUE(file.WriteAll("x"));
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{name});
  EXPECT_TRUE(rtl::FileExists(name));
  EXPECT_TRUE(rtl::CurrentFileSystem().Delete(name));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

// Code page 1252, the test prefix's, has "\u00F3" but no "\u0141" or "\u017A": they must become
// "?", not the "L" and "z" of another name.
TEST(AnsiNames, TakeNoLookAlikeForALetterTheCodePageLacks) {
  EXPECT_EQ(rtl::Narrowed(L"\u0141\u00F3d\u017A"), std::string("?\xF3") + "d?");
}

TEST(SystemPath, GivesTheLongFormOnlyToALongAbsolutePath) {
  const std::string part(150, 'a');
  const std::wstring widePart(150, L'a');
  EXPECT_EQ(rtl::SystemPath("card\\usercfg.txt"), L"card\\usercfg.txt");
  EXPECT_EQ(rtl::SystemPath(part + "\\" + part), widePart + L"\\" + widePart);
  EXPECT_EQ(rtl::SystemPath("C:/cards/A"), L"C:/cards/A");
  EXPECT_EQ(rtl::SystemPath("C:/" + part + "/./x/../" + part + "/usercfg.txt"),
            L"\\\\?\\C:\\" + widePart + L"\\" + widePart + L"\\usercfg.txt");
  EXPECT_EQ(rtl::SystemPath("\\\\server\\share\\" + part + "\\" + part),
            L"\\\\?\\UNC\\server\\share\\" + widePart + L"\\" + widePart);
  const std::string longForm = "\\\\?\\C:\\" + part + "\\" + part + "\\.";
  EXPECT_EQ(rtl::SystemPath(longForm), L"\\\\?\\C:\\" + widePart + L"\\" + widePart + L"\\.");
}
#endif

} // namespace
