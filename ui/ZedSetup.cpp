#include <windows.h>

#include "forms/Application.h"
#include "ui/Unit1.h"

using forms::Application;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const rtl::Exception& error) {
    Application->ShowException(error);
  } catch (...) {
    // Whatever else is thrown is shown as an error without text.
    try {
      throw rtl::Exception("");
    } catch (const rtl::Exception& error) {
      Application->ShowException(error);
    }
  }
  return 0;
}
