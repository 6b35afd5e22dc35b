// What the window shows right after start-up, for each state of the saved-choices file.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Choices.h"
#include "DesignedControls.h"
#include "FormFixture.h"
#include "MessageBoxWatcher.h"
#include "Probe.h"
#include "forms/Application.h"
#include "support/FileBytes.h"

namespace ui_testing {
namespace {

using forms::Application;
using testing_support::WriteBytes;

constexpr char kSaved[] = "Save Config.txt";

struct StartUpCase {
  const char* name;
  std::optional<std::string> savedFile; // none: no file
  std::vector<std::string> errors;
  std::set<std::string> selected;
  std::string_view title;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const StartUpCase& row, std::ostream* out) {
  *out << row.name;
}

const std::set<std::string> kDefaults = {"RadioButton15", "RadioButton17", "RadioButton19",
                                         "RadioButton21", "RadioButton23"};

const StartUpCase kStartUps[] = {
    {"NoFile", std::nullopt, {}, kDefaults, kDesignedTitle},
    {"Restorable",
     "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3",
     {},
     {"RadioButton16", "RadioButton18", "RadioButton20", "RadioButton22", "RadioButton25"},
     kRestoredTitle},
    {"RestorableWithMoreLines",
     "VideoSize=1\r\nVideoQuality=1\r\nColor=1\r\nFlicker=0\r\nTimeStamp=1\r\nextra\r\n",
     {},
     {"RadioButton15", "RadioButton17", "RadioButton20", "RadioButton21", "RadioButton24"},
     kRestoredTitle},
    {"NoLineMatches", "a\r\nb\r\nc\r\nd\r\ne", {}, kDefaults, kRestoredTitle},
    {"Empty", "", {"List index out of bounds (0)"}, kDefaults, kDesignedTitle},
    {"OnlyVideoSize",
     "VideoSize=3",
     {"List index out of bounds (4)"},
     {"RadioButton16", "RadioButton17", "RadioButton19", "RadioButton21", "RadioButton23"},
     kDesignedTitle},
};

class UiStartUp : public FormTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(UiStartUp, ShowsTheRestoredChoicesAndTitle) {
  const auto& start = GetParam();
  if (start.savedFile)
    WriteBytes(kSaved, *start.savedFile);
  Open();
  EXPECT_EQ(errors, start.errors);
  Show();
  EXPECT_EQ(errors, start.errors) << "an error showed up later than the creation";
  EXPECT_EQ(SelectedRadios(), start.selected);
  EXPECT_EQ(WindowText(Form1->Handle()), start.title);
  EXPECT_TRUE(::IsWindowVisible(Form1->Handle()));
  EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(States, UiStartUp, ::testing::ValuesIn(kStartUps),
                         [](const auto& test) { return std::string(test.param.name); });

// A handle as another program holds it: writing, and letting others only read.
class HeldOpen {
public:
  explicit HeldOpen(const char* name)
      : file_(::CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (file_ != INVALID_HANDLE_VALUE)
      ::CloseHandle(file_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE file_;
};

class UiStartUpHeldFile : public FormTest {};

TEST_F(UiStartUpHeldFile, ReportsTheFileThatCannotBeOpened) {
  WriteBytes(kSaved, "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3");
  HeldOpen held(kSaved);
  ASSERT_TRUE(held.IsOpen());
  Open();
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file Save Config.txt"});
  Show();
  EXPECT_EQ(SelectedRadios(), kDefaults);
  EXPECT_EQ(WindowText(Form1->Handle()), kDesignedTitle);
}

TEST_F(UiStartUpHeldFile, TheErrorDisplayShowsItWithAPeriodBeforeTheWindowOpens) {
  WriteBytes(kSaved, "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3");
  HeldOpen held(kSaved);
  ASSERT_TRUE(held.IsOpen());
  UseErrorDisplay();
  MessageBoxWatcher watcher(nullptr);
  Open();
  const auto boxes = watcher.Stop();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot open file Save Config.txt.");
  EXPECT_EQ(boxes[0].caption, Application->Title());
  ASSERT_NE(Form1, nullptr);
  EXPECT_FALSE(::IsWindowVisible(Form1->Handle())) << "the window opens only afterwards";
  Show();
  EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
  EXPECT_EQ(SelectedRadios(), kDefaults);
  EXPECT_EQ(WindowText(Form1->Handle()), kDesignedTitle);
}

} // namespace
} // namespace ui_testing
