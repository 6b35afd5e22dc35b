/*
 * Checks how a string list splits a file into lines and which exception each kind of failure
 * raises. Tests that write files make a TempFolder first and then use bare relative names, which
 * the messages must repeat as given. Open and read faults come from a substitute file system, put
 * in place by a ScopedFileSystem until the test ends. The Windows tests use real handles for a
 * locked file and a pipe.
 */
#include "rtl/StringList.h"

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "support/ErrorMessage.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"
#include "support/Watchdog.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using testing_support::MessageOf;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(TStringList, LoadsTheLinesOfAFile) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "one\r\ntwo\nthree\r\n");
  rtl::TStringList list;
  list.LoadFromFile("Save Config.txt");
  // CRLF and a lone LF both end a line, and the final CRLF does not open an empty fourth one.
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Strings(0), "one");
  EXPECT_EQ(list.Strings(2), "three");
}

TEST(TStringList, IndexOutsideTheListThrows) {
  TempFolder folder;
  WriteBytes("two.txt", "a\r\nb");
  rtl::TStringList list;
  list.LoadFromFile("two.txt");
  // Two lines have the indexes 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(MessageOf<rtl::EStringListError>([&] { list.Strings(2); }),
            "List index out of bounds (2)");
  EXPECT_EQ(MessageOf<rtl::EStringListError>([&] { list.Strings(-1); }),
            "List index out of bounds (-1)");
  EXPECT_EQ(MessageOf<rtl::EStringListError>([] { rtl::TStringList().Strings(0); }),
            "List index out of bounds (0)");
}

TEST(TStringList, AFileThatCannotBeOpenedThrowsWithItsName) {
  TempFolder folder;
  // Nothing has been written yet, so the file is missing. Below it exists but its opening fails,
  // and the message must be the same.
  EXPECT_EQ(MessageOf<rtl::EFOpenError>([] { rtl::TStringList().LoadFromFile("Save Config.txt"); }),
            "Cannot open file Save Config.txt");

  WriteBytes("Save Config.txt", "VideoSize=3");
  // Declared before the seam, so that it is destroyed after it.
  testing_support::FaultyFileSystem failing(testing_support::FaultPoint::OpenRead);
  rtl::ScopedFileSystem seam(failing);
  EXPECT_EQ(MessageOf<rtl::EFOpenError>([] { rtl::TStringList().LoadFromFile("Save Config.txt"); }),
            "Cannot open file Save Config.txt");
}

TEST(TStringList, WhatIsNoRegularFileCannotBeOpened) {
  TempFolder folder;
  std::filesystem::create_directory("Save Config.txt");
#ifdef _WIN32
  const char* device = "NUL";
#else
  const char* device = "/dev/null";
#endif
  // Both names exist, so it is the kind of file and not its absence that has to be refused.
  for (const std::string name : {"Save Config.txt", device})
    EXPECT_EQ(MessageOf<rtl::EFOpenError>([&] { rtl::TStringList().LoadFromFile(name); }),
              "Cannot open file " + name);
}

TEST(TStringList, AReadErrorIsNotTakenForTheEndOfTheFile) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "VideoSize=3");
  testing_support::FaultyFileSystem failing(testing_support::FaultPoint::Read);
  rtl::ScopedFileSystem seam(failing);
  // The opening succeeds here and the read fails, hence a different exception from the tests
  // above.
  EXPECT_THROW(rtl::TStringList().LoadFromFile("Save Config.txt"), rtl::EReadError);
}

TEST(TStringList, StopsReadingOnceItHasTheLinesItKeeps) {
  TempFolder folder;
  std::string big = "a\r\nb\r\n";
  // A third line of 1 MiB with no line end, which a full read would have to go through.
  big.append(1 << 20, 'x');
  WriteBytes("big.txt", big);
  testing_support::CountingFileSystem counting;
  rtl::ScopedFileSystem seam(counting);
  rtl::TStringList list;
  list.LoadFromFile("big.txt", {2, 16});
  EXPECT_EQ(list.Count(), 2);
  // The two wanted lines take 6 bytes. The bound leaves room for a buffered read but not for the
  // long tail.
  EXPECT_LE(counting.bytesRead, 4096u);
}

#ifdef _WIN32
TEST(TStringList, AFileHeldOpenForWritingCannotBeOpened) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "VideoSize=3");
  // This handle lets others read, so the refusal has to come from the reader's side, which must
  // not accept a writer that is already there.
  const HANDLE writer = ::CreateFileA("Save Config.txt", GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(MessageOf<rtl::EFOpenError>([] { rtl::TStringList().LoadFromFile("Save Config.txt"); }),
            "Cannot open file Save Config.txt");
  ::CloseHandle(writer);
  rtl::TStringList list;
  EXPECT_NO_THROW(list.LoadFromFile("Save Config.txt"));
}

// A pipe whose other end never writes would keep a read waiting for ever.
TEST(TStringList, APipeCannotBeOpened) {
  const char* name = "\\\\.\\pipe\\zed-string-list-test";
  HANDLE server = ::CreateNamedPipeA(name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::string message;
  // The exchange clears server as it closes the pipe, so that the check at the end does not close
  // the same handle twice.
  EXPECT_TRUE(testing_support::ReturnsWithin(
      std::chrono::seconds(5), [&] { ::CloseHandle(std::exchange(server, nullptr)); },
      [&] {
        message = MessageOf<rtl::EFOpenError>([&] { rtl::TStringList().LoadFromFile(name); });
      }));
  EXPECT_EQ(message, std::string("Cannot open file ") + name);
  if (server)
    ::CloseHandle(server);
}
#endif

} // namespace
