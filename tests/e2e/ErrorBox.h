#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/Program.h"

namespace e2e {

// A message box of the program under test as the user sees it.
struct ErrorBox {
  HWND window = nullptr;
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;
  bool hasIcon = false;
};

std::ostream& operator<<(std::ostream& out, const ErrorBox& box);

// The program's message boxes (dialog class #32770) on screen now.
std::vector<HWND> MessageBoxes(const Program& program);

// The first message box of `program` once it shows; `window` is null if none does in time.
ErrorBox WaitForErrorBox(const Program& program, DWORD patience = kPatience);

// Presses the box's OK button, as a click does, and waits until the box has gone.
bool PressOk(const ErrorBox& box);

} // namespace e2e
