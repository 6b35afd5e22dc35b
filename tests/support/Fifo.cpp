#include "support/Fifo.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testing_support {

Fifo::Fifo(std::string name) : name_(std::move(name)) {
  EXPECT_EQ(::mkfifo(name_.c_str(), 0666), 0) << "cannot make the FIFO " << name_;
}

void Fifo::Release() const {
  // A released writer may write into a pipe nobody reads: that must fail, not end the tests.
  std::signal(SIGPIPE, SIG_IGN);
  // Read and write at once: a partner for a reader and for a writer alike, and it never waits.
  const int end = ::open(name_.c_str(), O_RDWR | O_NONBLOCK);
  if (end >= 0)
    ::close(end);
}

} // namespace testing_support
