#pragma once
// POSIX only: a named pipe in the working folder, and a way to run what may block on it.
#include <chrono>
#include <functional>
#include <string>

namespace testing_support {

// A FIFO of that name, made when this is made; it goes with the test's folder.
class Fifo {
public:
  explicit Fifo(std::string name);
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  // Opens and closes the other end, which lets an open that waits for a partner go on.
  void Release() const;

private:
  std::string name_;
};

// Runs `action` on a thread of its own and tells whether it returned within `limit`. When it has
// not, `fifo` is released until the thread ends, so that the test fails instead of hanging.
bool ReturnsWithin(std::chrono::milliseconds limit, const Fifo& fifo,
                   const std::function<void()>& action);

} // namespace testing_support
