#include "support/Watchdog.h"

#include <future>

namespace testing_support {

bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& release,
                   const std::function<void()>& action) {
  auto done = std::async(std::launch::async, action);
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
    release();
  done.get();
  return inTime;
}

} // namespace testing_support
