// The error display as the user meets it: a real message box, read and dismissed by a watcher.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Choices.h"
#include "FormFixture.h"
#include "Keyboard.h"
#include "MessageBoxWatcher.h"
#include "Probe.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

class UiErrorDisplay : public OpenFormTest {
protected:
  void SetUp() override {
    OpenFormTest::SetUp();
    UseErrorDisplay();
  }

  // After an error the program goes on: the window takes input, and a command still works.
  void ExpectTheProgramStillAnswers() {
    Application->ProcessMessages();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
    Click("Button1");
    EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
  }
};

struct Shown {
  const char* message;
  const char* text;
};

TEST_F(UiErrorDisplay, ShowsTheMessageWithAPeriodOnlyAfterALetterOrDigit) {
  const Shown cases[] = {
      {"List index out of bounds (4)", "List index out of bounds (4)"},
      {"Cannot open file Save Config.txt", "Cannot open file Save Config.txt."},
      {"Already ends with a period.", "Already ends with a period."},
      {"Stop!", "Stop!"},
      {"Value 7", "Value 7."},
      {"", ""},
  };
  const HWND form = Form1->Handle();
  for (const auto& shown : cases) {
    SCOPED_TRACE(shown.message);
    MessageBoxWatcher watcher(form);
    Application->ShowException(rtl::Exception(shown.message));
    const auto boxes = watcher.Stop();
    ASSERT_EQ(boxes.size(), 1u);
    const auto& box = boxes[0];
    EXPECT_EQ(box.text, shown.text);
    EXPECT_EQ(box.caption, Application->Title());
    EXPECT_EQ(box.owner, Application->Handle());
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(box.formEnabled) << "the window took input while the box was open";
    EXPECT_TRUE(::IsWindowEnabled(form));
  }
}

TEST_F(UiErrorDisplay, AFailedCommandShowsItsErrorAndTheFocusComesBack) {
  ::CreateDirectoryA("usercfg.txt", nullptr);
  Keyboard keys;
  ASSERT_TRUE(keys.Press(VK_TAB));
  ASSERT_TRUE(keys.Press(VK_TAB));
  const HWND button3 = Window("Button3");
  ASSERT_EQ(::GetFocus(), button3);

  MessageBoxWatcher watcher(Form1->Handle());
  ASSERT_TRUE(keys.Press(VK_RETURN));
  const auto boxes = watcher.Stop();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string prefix = "Cannot create file usercfg.txt. ";
  EXPECT_EQ(boxes[0].text.substr(0, prefix.size()), prefix);
  EXPECT_GT(boxes[0].text.size(), prefix.size());
  EXPECT_EQ(boxes[0].caption, Application->Title());
  EXPECT_FALSE(boxes[0].formEnabled);

  EXPECT_TRUE(PumpUntil([&] { return ::GetFocus() == button3; }))
      << "the focus did not come back to the button";
  EXPECT_EQ(::GetActiveWindow(), Form1->Handle());
  EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(SelectedRadios(), DefaultRadios());
}

TEST_F(UiErrorDisplay, SomethingThatIsNoExceptionShowsAnEmptyBoxAndTheProgramGoesOn) {
  Form1->Button2->OnClick = [](forms::TObject*) { throw 42; };
  MessageBoxWatcher watcher(Form1->Handle());
  Click("Button2");
  const auto boxes = watcher.Stop();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "");
  EXPECT_EQ(boxes[0].caption, Application->Title());
  EXPECT_TRUE(boxes[0].errorIcon);

  ExpectTheProgramStillAnswers();
}

TEST_F(UiErrorDisplay, AnAbortIsDroppedSilently) {
  std::vector<std::string> hooked;
  MessageBoxWatcher watcher(Form1->Handle());
  Form1->Button2->OnClick = [](forms::TObject*) { throw rtl::EAbort("never shown"); };
  Click("Button2");
  Application->OnException = [&](forms::TObject*, const rtl::Exception& error) {
    hooked.push_back(error.Message());
  };
  Click("Button2");
  EXPECT_TRUE(watcher.Stop().empty());
  EXPECT_TRUE(hooked.empty());
  Application->ProcessMessages();
  EXPECT_FALSE(Application->Terminated());
}

// A timer of the form's window whose every tick fails, as a handler of the form would: its
// error goes to the application's error route.
class FailingTimer {
public:
  explicit FailingTimer(std::function<std::string(int tick)> message) {
    current = this;
    message_ = std::move(message);
    ::SetTimer(Form1->Handle(), kId, 1000, Tick);
  }
  ~FailingTimer() {
    ::KillTimer(Form1->Handle(), kId);
    current = nullptr;
  }
  FailingTimer(const FailingTimer&) = delete;
  FailingTimer& operator=(const FailingTimer&) = delete;

private:
  static constexpr UINT_PTR kId = 77;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    auto& timer = *current;
    const std::string message = timer.message_(++timer.ticks_);
    if (message.empty())
      return;
    try {
      throw rtl::Exception(message);
    } catch (...) {
      Application->HandleException(nullptr);
    }
  }
  static inline FailingTimer* current = nullptr;
  std::function<std::string(int)> message_;
  int ticks_ = 0;
};

TEST_F(UiErrorDisplay, OneBoxAtATimeWhileTheClockTicksBehindIt) {
  MessageBoxWatcher watcher(Form1->Handle(), {std::chrono::seconds(3), Window("Edit1")});
  {
    FailingTimer failing([](int) { return "Tick failed"; });
    ASSERT_TRUE(PumpUntil([&] { return watcher.Answered() >= 2; }, std::chrono::seconds(20)));
  }
  const auto boxes = watcher.Stop();
  ASSERT_GE(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "Tick failed.");
    EXPECT_EQ(box.mostOpenAtOnce, 1) << "a box opened inside another";
    EXPECT_GE(box.watchedTexts.size(), 2u) << "the clock field stood still behind the box";
  }
  EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
  Click("Button2");
  EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(UiErrorDisplay, AnotherErrorWhileABoxIsOpenIsShownOnceAfterIt) {
  MessageBoxWatcher watcher(Form1->Handle(), {std::chrono::seconds(3), nullptr});
  {
    // The first box is held open for the second and third ticks; after them all is quiet.
    FailingTimer failing([](int tick) -> std::string {
      if (tick == 1)
        return "First failure";
      return tick <= 3 ? "Second failure" : "";
    });
    ASSERT_TRUE(PumpUntil([&] { return watcher.Answered() >= 2; }, std::chrono::seconds(20)));
    PumpUntil([] { return false; }, std::chrono::milliseconds(1500));
  }
  const auto boxes = watcher.Stop();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "First failure.");
  EXPECT_EQ(boxes[1].text, "Second failure.");
  for (const auto& box : boxes)
    EXPECT_EQ(box.mostOpenAtOnce, 1) << "a box opened inside another";
  EXPECT_FALSE(Application->Terminated());
}

// Refuses every dialog window of this thread while it lives, as a system short of window
// resources would refuse the error display's box.
class RefusedDialogs {
public:
  RefusedDialogs() : hook_(::SetWindowsHookExA(WH_CBT, Refuse, nullptr, ::GetCurrentThreadId())) {}
  ~RefusedDialogs() { ::UnhookWindowsHookEx(hook_); }
  RefusedDialogs(const RefusedDialogs&) = delete;
  RefusedDialogs& operator=(const RefusedDialogs&) = delete;

  bool Installed() const { return hook_ != nullptr; }
  static inline int refused = 0;

private:
  static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && ClassName(reinterpret_cast<HWND>(wParam)) == "#32770") {
      ++refused;
      return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  HHOOK hook_;
};

TEST_F(UiErrorDisplay, ABoxThatCannotBeShownLeavesTheProgramRunning) {
  Form1->Button2->OnClick = [](forms::TObject*) { throw rtl::Exception("never seen"); };
  {
    RefusedDialogs refusal;
    ASSERT_TRUE(refusal.Installed());
    RefusedDialogs::refused = 0;
    Click("Button2");
    EXPECT_GE(RefusedDialogs::refused, 1) << "the box was not even tried";
  }
  ExpectTheProgramStillAnswers();
}

} // namespace
} // namespace ui_testing
