#pragma once
#include <string>
#include <utility>

namespace rtl {

// The root of every error the program raises or shows; its message is 8-bit text.
class Exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  virtual ~Exception() = default;
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;

  const std::string& Message() const { return message_; }

private:
  std::string message_;
};

// The silent error: the error route drops it without showing anything.
class EAbort : public Exception {
public:
  using Exception::Exception;
};

class EFOpenError : public Exception {
public:
  using Exception::Exception;
};

class EFCreateError : public Exception {
public:
  using Exception::Exception;
};

class EWriteError : public Exception {
public:
  using Exception::Exception;
};

class EReadError : public Exception {
public:
  using Exception::Exception;
};

class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

class EStringListError : public Exception {
public:
  using Exception::Exception;
};

} // namespace rtl
