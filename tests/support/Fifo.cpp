#include "support/Fifo.h"

#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testing_support {

Fifo::Fifo(std::string name) : name_(std::move(name)) {
  EXPECT_EQ(::mkfifo(name_.c_str(), 0666), 0) << "cannot make the FIFO " << name_;
}

void Fifo::Release() const {
  // Read and write at once: a partner for a reader and for a writer alike, and it never waits.
  const int end = ::open(name_.c_str(), O_RDWR | O_NONBLOCK);
  if (end >= 0)
    ::close(end);
}

bool ReturnsWithin(std::chrono::milliseconds limit, const Fifo& fifo,
                   const std::function<void()>& action) {
  // A released writer may write into a pipe nobody reads: that must fail, not end the tests.
  std::signal(SIGPIPE, SIG_IGN);
  auto done = std::async(std::launch::async, action);
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
    fifo.Release();
  done.get();
  return inTime;
}

} // namespace testing_support
