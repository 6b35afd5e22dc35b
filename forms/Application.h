#pragma once
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "forms/Classes.h"
#include "forms/Handles.h"
#include "rtl/Exception.h"

namespace forms {

class TForm;

// The application: its own zero-size window, which carries the task-bar button and owns the
// forms and the error display; the message loop; and the route every escaping error takes.
class TApplication final : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  // Stores the new form in `reference` before constructing it, and back to null if that
  // fails; the first form made is the main form.
  template <typename Form> void CreateForm(Form*& reference);
  // Shows the main form as the program was started and runs the message loop until the quit
  // request.
  void Run();
  // Shows the main form as a program started with `showCommand` shows it: maximised for
  // SW_SHOWMAXIMIZED, only as the task-bar button for SW_SHOWMINNOACTIVE, else at its designed
  // place; the task-bar button shows with it.
  void ShowMainForm(int showCommand);
  // Handles the messages waiting, as the loop does; the quit request ends the loop.
  void ProcessMessages();
  // Posts the quit request.
  void Terminate();
  // Any request to close the program from outside (the task bar, End task, the close box of
  // the application window): closes the main form, or, while there is none yet, ends the
  // program as soon as start-up reaches the message loop.
  void RequestClose();
  // The session ends: the program ends before returning.
  [[noreturn]] void EndSession();
  // Call inside a catch block: shows the error being handled, drops EAbort silently, and shows
  // an empty box for anything that is no Exception.
  void HandleException(TObject* sender) noexcept;
  // The error display: a modal message box; the program's other windows take no input
  // meanwhile. One box at a time: while one is open, the same message again is dropped and
  // another is shown once, after it. Never fails: without the application window the box has
  // no owner, and a box that cannot be shown is skipped.
  void ShowException(const rtl::Exception& error) noexcept;

  std::function<void(TObject* sender, const rtl::Exception& error)> OnException;

  const std::string& Title() const { return title_; }
  HWND Handle();
  TForm* MainForm() const { return mainForm_; }
  bool Terminated() const { return terminated_; }
  void Minimize();
  void Restore();
  void FormDestroyed(TForm* form);

private:
  void Built(std::unique_ptr<TComponent> form, TForm* asForm);
  // Takes and handles one message; false when none was waiting or it was the quit request.
  bool HandleMessage(bool wait);
  HWND OwnerOfErrorDisplay() noexcept;
  void ShowErrorBox(const std::string& message) noexcept;
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

  std::string title_;
  UniqueWindow window_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool quitPosted_ = false;
  bool closeRequested_ = false;
  // The message of the error display that is open, and those that wait for it to close.
  const std::string* openBox_ = nullptr;
  std::vector<std::string> waitingBoxes_;
};

extern TApplication* const Application;

template <typename Form> void TApplication::CreateForm(Form*& reference) {
  void* memory = ::operator new(sizeof(Form));
  reference = static_cast<Form*>(memory);
  Form* form = nullptr;
  try {
    form = new (memory) Form(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  std::unique_ptr<TComponent> owned(form);
  try {
    form->Construct();
  } catch (...) {
    reference = nullptr;
    throw;
  }
  Built(std::move(owned), form);
}

} // namespace forms
