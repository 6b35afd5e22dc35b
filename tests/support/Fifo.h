#pragma once
// POSIX only: a named pipe in the working folder.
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

} // namespace testing_support
