#pragma once
#include <chrono>
#include <functional>

namespace testing_support {

// Runs `action` on a thread of its own and tells whether it returned within `limit`. If it has
// not, `release` is called until the thread ends (it should give a blocked call its partner or
// take its handle away), so that a test of something that must not block fails, not hangs.
// What `action` throws is thrown here.
bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& release,
                   const std::function<void()>& action);

} // namespace testing_support
