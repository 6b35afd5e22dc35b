#include <windows.h>

#include "forms/Application.h"
#include "rtl/NarrowEncoding.h"
#include "rtl/win32/SystemLibrary.h"
#include "ui/Unit1.h"

using forms::Application;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  rtl::SearchSystemFolderOnly();
  // The form's captions and the files' lines are ANSI texts, and the system's error texts in
  // the message box are to read as the window's do.
  rtl::SetNarrowEncoding(rtl::NarrowEncoding::AnsiCodePage);
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const rtl::Exception& error) {
    Application->ShowException(error);
  } catch (...) {
    // Whatever else is thrown is shown as an error without text.
    Application->ShowException(rtl::Exception(""));
  }
  return 0;
}
