// The codes this system really gives, sorted into the kinds the program tells apart.
#include "rtl/FileErrors.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/File.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

int LastError() {
  return rtl::OsFileSystem().LastError();
}

TEST(FileErrors, AnExclusiveCreateOfAnExistingNameFindsTheNameTaken) {
  TempFolder folder;
  WriteBytes("taken.tmp", "");
  ASSERT_FALSE(rtl::File(rtl::FileCreate("taken.tmp", rtl::CreateMode::Exclusive)).IsOpen());
  EXPECT_TRUE(rtl::IsNameTakenError(LastError()));
}

TEST(FileErrors, AMissingFolderIsNoneOfTheKinds) {
  TempFolder folder;
  ASSERT_FALSE(rtl::File(rtl::FileCreate("missing/a.tmp", rtl::CreateMode::Exclusive)).IsOpen());
  const int code = LastError();
  EXPECT_FALSE(rtl::IsNameTakenError(code));
  EXPECT_FALSE(rtl::IsSharingError(code));
  EXPECT_FALSE(rtl::IsNoSpaceError(code));
}

#ifdef _WIN32
// A file deleted while another program still holds it keeps its name until it is let go.
TEST(FileErrors, ANameWhoseFileIsStillBeingDeletedIsTaken) {
  TempFolder folder;
  const HANDLE holder = ::CreateFileA("going.tmp", GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(::DeleteFileA("going.tmp"));
  const bool created = rtl::File(rtl::FileCreate("going.tmp", rtl::CreateMode::Exclusive)).IsOpen();
  const int code = LastError();
  ::CloseHandle(holder);
  // Windows answers access denied, wine that the file exists.
  EXPECT_FALSE(created);
  EXPECT_TRUE(rtl::IsNameTakenError(code)) << code;
}

TEST(FileErrors, AReplaceOfAFileHeldOpenFindsItShared) {
  TempFolder folder;
  WriteBytes("new.txt", "new");
  WriteBytes("held.txt", "old");
  const HANDLE holder = ::CreateFileA("held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(rtl::OsFileSystem().Replace("new.txt", "held.txt"));
  const int code = LastError();
  ::CloseHandle(holder);
  EXPECT_TRUE(rtl::IsSharingError(code)) << code;
}
#else
TEST(FileErrors, AWriteToAFullDeviceFindsNoSpace) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full here";
  rtl::File full(rtl::FileCreate("/dev/full"));
  ASSERT_TRUE(full.IsOpen());
  EXPECT_FALSE(full.WriteAll("text"));
  EXPECT_TRUE(rtl::IsNoSpaceError(LastError()));
}
#endif

} // namespace
