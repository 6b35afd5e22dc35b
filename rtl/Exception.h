#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace rtl {

// The root of every error the program raises or shows; its message is 8-bit text.
class Exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // `subject`: what the message is about (a file's name, a list's index), for a front-end
  // that says it in words of its own.
  Exception(std::string message, std::string subject)
      : message_(std::move(message)), subject_(std::move(subject)) {}
  virtual ~Exception() = default;
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;

  const std::string& Message() const { return message_; }
  const std::string& Subject() const { return subject_; }

private:
  std::string message_;
  std::string subject_;
};

// The silent error: the error route drops it without showing anything.
class EAbort : public Exception {
public:
  using Exception::Exception;
};

// Why a file could not be opened or read, where its reader knows: the system's code, or a
// reason given as text (a browser's); neither where the reader does not say.
struct FileFailure {
  int code = 0;
  std::string reason;
};

class EFOpenError : public Exception {
public:
  using Exception::Exception;
  EFOpenError(std::string message, std::string name, FileFailure why)
      : Exception(std::move(message), std::move(name)), why_(std::move(why)) {}
  const FileFailure& Why() const { return why_; }

private:
  FileFailure why_;
};

// A call to the system failed: the message is "<what failed>. <reason>", the reason being the
// system's text for the code that the caller read right after the failing call, and left out
// when the system has no text for it or the call left no code (0).
class EOSError : public Exception {
public:
  EOSError(std::string_view whatFailed, int code);
  // For a failure reported as text rather than a code (a browser's reason): "<what failed>.
  // <reason>", or "<what failed>" without one; the code is 0.
  EOSError(std::string_view whatFailed, std::string_view reason);
  int Code() const { return code_; }
  // The reason given as text; empty for one given as a code.
  const std::string& Reason() const { return reason_; }

protected:
  EOSError(std::string_view whatFailed, int code, std::string subject);
  EOSError(std::string_view whatFailed, std::string_view reason, std::string subject);

private:
  int code_;
  std::string reason_;
};

// Throws EOSError for the calling thread's last system error, read before anything else can
// change it: "<whatFailed>", or "<whatFailed> <subject>" when a subject is given.
[[noreturn]] void RaiseLastOSError(std::string_view whatFailed, std::string_view subject = {});

// "Cannot create file <name>. <reason>"
class EFCreateError : public EOSError {
public:
  EFCreateError(std::string_view name, int code);
};

// "Cannot write file <name>. <reason>"
class EWriteError : public EOSError {
public:
  EWriteError(std::string_view name, int code);
  EWriteError(std::string_view name, std::string_view reason);
};

// "Cannot read the time zone <name>. <reason>" (ZoneErrorText); the subject is the zone's name,
// empty for the computer's own zone.
class EZoneError : public EOSError {
public:
  EZoneError(std::string_view name, int code);
};

class EReadError : public Exception {
public:
  using Exception::Exception;
  EReadError(std::string message, std::string name, FileFailure why)
      : Exception(std::move(message), std::move(name)), why_(std::move(why)) {}
  const FileFailure& Why() const { return why_; }

private:
  FileFailure why_;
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
