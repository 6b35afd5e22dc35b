// The application window outlives the application object (the ending process takes it), but
// after the object's end no message reaches the object any more.
#include <windows.h>

#include <gtest/gtest.h>

#include "forms/Application.h"

namespace {

TEST(ApplicationLifetime, ItsWindowAnswersNoMessageFromTheObjectAfterTheObjectsEnd) {
  HWND window = nullptr;
  {
    forms::TApplication application;
    window = application.Handle();
    ASSERT_TRUE(::IsWindow(window));
    // While the object lives, a close request is the object's: the window stays.
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(::IsWindow(window));
  }
  ASSERT_TRUE(::IsWindow(window)) << "the window is left to the ending process";
  EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_USERDATA), 0);
  // Now the system's default answers: the close request destroys the window.
  ::SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
  ::SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(window));
}

} // namespace
