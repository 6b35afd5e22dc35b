#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// The message of the `Error` that `action` throws; fails the test when it throws none.
template <typename Error> std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.Message();
  }
  ADD_FAILURE() << "no error was thrown";
  return {};
}

} // namespace testing_support
