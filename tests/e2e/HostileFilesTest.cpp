// Files a user's card may hold that no program of ours wrote: huge, sparse, random, one endless
// line, nothing but NUL bytes, or a folder where a file should be. The program stays up, shows
// no more than the one error it owes, and leaves every file as it found it.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e/Desktop.h"
#include "e2e/ErrorBox.h"
#include "e2e/FileFaults.h"
#include "e2e/Program.h"
#include "e2e/RowName.h"
#include "e2e/ZedWindow.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr char kSaved[] = "Save Config.txt";
constexpr char kFiveLines[] =
    "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3\r\n";
const Options kFiveLinesOptions{"720p@60", "Fine", "Pale", "60Hz", " Disable"};

// What tells a file apart without reading a gibibyte: its size, its first bytes, its last write.
struct Fingerprint {
  std::uint64_t size = 0;
  std::string head;
  std::uint64_t lastWrite = 0;
  bool operator==(const Fingerprint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fingerprint& print) {
  return out << print.size << " bytes, written at " << print.lastWrite;
}

std::optional<Fingerprint> FingerprintOf(const char* name) {
  const HANDLE file = ::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return std::nullopt;
  Fingerprint print;
  LARGE_INTEGER size{};
  FILETIME written{};
  ::GetFileSizeEx(file, &size);
  ::GetFileTime(file, nullptr, nullptr, &written);
  print.size = static_cast<std::uint64_t>(size.QuadPart);
  print.lastWrite = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
  print.head.resize(4096);
  DWORD read = 0;
  ::ReadFile(file, print.head.data(), static_cast<DWORD>(print.head.size()), &read, nullptr);
  print.head.resize(read);
  ::CloseHandle(file);
  return print;
}

void WriteSparseGibibyte() {
  WriteBytes(kSaved, kFiveLines);
  const HANDLE file = ::CreateFileA(kSaved, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD returned = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end{};
  end.QuadPart = std::int64_t{1} << 30;
  EXPECT_TRUE(::SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  EXPECT_TRUE(::SetEndOfFile(file));
  ::CloseHandle(file);
}

void WriteRandomBytes() {
  // No NUL among them, so the whole of it is text: many lines, none an option line.
  std::mt19937 random(20261216);
  std::string bytes(64 * 1024, '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(1 + random() % 255);
  WriteBytes(kSaved, bytes);
}

void WriteOneLongLine() {
  WriteBytes(kSaved, std::string(16 * 1024 * 1024, 'V'));
}
void WriteOnlyNulBytes() {
  WriteBytes(kSaved, std::string(1024 * 1024, '\0'));
}

struct HostileChoices {
  const char* name;
  void (*write)();
  const char* message; // null: no error is owed
  Options options;
  const char* title;
};

void PrintTo(const HostileChoices& row, std::ostream* out) {
  *out << row.name;
}

const HostileChoices kHostileChoices[] = {
    {"SparseGibibyteAfterFiveLines", WriteSparseGibibyte, nullptr, kFiveLinesOptions,
     kRestoredTitle},
    {"RandomBytes", WriteRandomBytes, nullptr, DefaultOptions(), kRestoredTitle},
    {"OneLineOf16MiB", WriteOneLongLine, "List index out of bounds (4)", DefaultOptions(),
     kDesignedTitle},
    {"OnlyNulBytes", WriteOnlyNulBytes, "List index out of bounds (0)", DefaultOptions(),
     kDesignedTitle},
};

class HostileSavedChoices : public ::testing::TestWithParam<HostileChoices> {
protected:
  TempFolder folder_;
};

TEST_P(HostileSavedChoices, StartWithAtMostTheOwedErrorAndKeepTheFile) {
  const auto& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(row.write());
  const auto before = FingerprintOf(kSaved);
  ASSERT_TRUE(before);

  Program program(ZedSetupExe(), folder_.Path());
  if (row.message) {
    const ErrorBox box = WaitForErrorBox(program);
    ASSERT_NE(box.window, nullptr) << "no message box";
    EXPECT_EQ(box.text, row.message);
    ASSERT_TRUE(PressOk(box));
  }
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(MessageBoxes(program).empty()) << WaitForErrorBox(program, 0);
  EXPECT_EQ(TextOf(form), row.title);
  EXPECT_EQ(SelectedOptions(form), row.options);

  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(FingerprintOf(kSaved), before);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{kSaved});
}

INSTANTIATE_TEST_SUITE_P(E2e, HostileSavedChoices, ::testing::ValuesIn(kHostileChoices),
                         RowName<HostileChoices>);

// Presses `button`, which must fail with `message` in a box; acknowledges it and waits until the
// window takes input again.
void PressAndAcknowledgeError(const Program& program, HWND form, const char* button,
                              const std::string& message) {
  ASSERT_TRUE(Press(form, button));
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(box.text, message);
  ASSERT_TRUE(PressOk(box));
  EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(form) != FALSE; }));
}

TEST(E2eHostileFiles, AFolderNamedLikeTheConfigurationFileFailsBothCommandsAndKeepsTheWindow) {
  TempFolder folder;
  ASSERT_TRUE(::CreateDirectoryA("usercfg.txt", nullptr));
  const std::string message =
      "Cannot create file usercfg.txt. " + SystemReason(ERROR_ACCESS_DENIED);

  Program program(ZedSetupExe(), folder.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Choose(form, "720p@60"));
  EXPECT_TRUE(Choose(form, "Vivid"));
  const Options chosen = SelectedOptions(form);
  // A failed command keeps what it selected: Create the user's choices, Default the defaults.
  for (const auto& [button, selected] :
       {std::pair{kCreateButton, chosen}, std::pair{kDefaultButton, DefaultOptions()}}) {
    SCOPED_TRACE(button);
    ASSERT_NO_FATAL_FAILURE(PressAndAcknowledgeError(program, form, button, message));
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(SelectedOptions(form), selected);
  }
  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(::GetFileAttributesA("usercfg.txt") & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"usercfg.txt"});
}

// Both files are checked before either is written: a refused second file leaves the first too.
TEST(E2eHostileFiles, AReadOnlySavedChoicesFileFailsBothCommandsAndChangesNeitherFile) {
  TempFolder folder;
  constexpr char kOldConfiguration[] = "an older usercfg.txt";
  WriteBytes("usercfg.txt", kOldConfiguration);
  WriteBytes(kSaved, kFiveLines);
  ASSERT_TRUE(::SetFileAttributesA(kSaved, FILE_ATTRIBUTE_READONLY));
  const std::string message =
      "Cannot create file Save Config.txt. " + SystemReason(ERROR_ACCESS_DENIED);

  Program program(ZedSetupExe(), folder.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  for (const char* button : {kCreateButton, kDefaultButton}) {
    SCOPED_TRACE(button);
    ASSERT_NO_FATAL_FAILURE(PressAndAcknowledgeError(program, form, button, message));
    EXPECT_EQ(ReadBytes("usercfg.txt"), kOldConfiguration);
    EXPECT_EQ(ReadBytes(kSaved), kFiveLines);
  }
  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{kSaved, "usercfg.txt"}));
  ::SetFileAttributesA(kSaved, FILE_ATTRIBUTE_NORMAL);
}

} // namespace
} // namespace e2e
