#include "FormFixture.h"

#include "forms/Application.h"

namespace ui_testing {

using forms::Application;

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Application->ProcessMessages();
    if (condition())
      return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    // Wakes as soon as anything arrives for the thread; the bound only keeps a condition that
    // changes without a message (another thread's work) from waiting for the deadline.
    ::MsgWaitForMultipleObjectsEx(0, nullptr,
                                  static_cast<DWORD>(std::min<long long>(left.count(), 10)),
                                  QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

forms::TControl& Control(std::string_view name) {
  auto* control = Form1 ? dynamic_cast<forms::TControl*>(Form1->FindComponent(name)) : nullptr;
  if (!control)
    throw std::runtime_error("Form1 has no control " + std::string(name));
  return *control;
}

HWND Window(std::string_view name) {
  return Control(name).Handle();
}

FormTest::FormTest() {
  Application->OnException = [this](forms::TObject*, const rtl::Exception& error) {
    errors.push_back(error.Message());
  };
}

void FormTest::TearDown() {
  Destroy();
  Application->OnException = nullptr;
}

void FormTest::Open() {
  ASSERT_EQ(Form1, nullptr) << "Form1 is open already";
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  ASSERT_EQ(Application->MainForm(), Form1);
}

void FormTest::Show() {
  ASSERT_NE(Form1, nullptr);
  const HWND form = Form1->Handle();
  Application->ShowMainForm(SW_SHOWDEFAULT);
  ASSERT_TRUE(PumpUntil([form] {
    return ::GetForegroundWindow() == form && ::GetActiveWindow() == form && ::GetFocus();
  })) << "Form1 did not become the active window";
}

namespace {

// Handles what is waiting, so that a quit request or a tick a test left behind cannot reach the
// next one. Dispatched, not dropped: a paint request stays queued until it is handled, so a
// loop that only removes messages would never end while a window needs painting.
void DrainMessages() {
  MSG message;
  for (int i = 0; i < 10000 && ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (message.message == WM_QUIT)
      continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

} // namespace

void FormTest::Destroy() {
  DrainMessages();
  if (Form1) {
    auto owned = Application->RemoveComponent(Form1);
    owned.reset();
    Form1 = nullptr;
  }
  DrainMessages();
}

void FormTest::UseErrorDisplay() {
  Application->OnException = nullptr;
}

} // namespace ui_testing
