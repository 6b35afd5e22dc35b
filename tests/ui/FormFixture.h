#pragma once
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "ui/Unit1.h"

namespace ui_testing {

using namespace std::chrono_literals;

// Handles the waiting messages as the program's loop does until `condition` holds or `timeout`
// has passed; true when it holds.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s);

// The control of Form1 with that name; fails the test when there is none.
forms::TControl& Control(std::string_view name);
HWND Window(std::string_view name);

// Form1 built from the program's own resources through the application object, in a fresh
// working folder, and destroyed after the test. Errors that reach the error route are
// collected in `errors` unless a test lets them through to the real error display.
class FormTest : public ::testing::Test {
protected:
  FormTest();
  void TearDown() override;

  // Creates Form1 as start-up does; the working folder holds what the test put there.
  void Open();
  // Shows it as start-up does with no particular show state, and waits until it is active.
  void Show();
  // Hands Form1 back to the test and destroys it.
  void Destroy();
  // From now on errors reach the real error display instead of `errors`.
  void UseErrorDisplay();

  testing_support::TempFolder folder;
  std::vector<std::string> errors;
};

// Form1 open and shown, before the test body runs.
class OpenFormTest : public FormTest {
protected:
  void SetUp() override {
    Open();
    Show();
  }
};

} // namespace ui_testing
