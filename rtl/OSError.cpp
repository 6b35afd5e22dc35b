#include "rtl/Exception.h"

#include <utility>

#include "rtl/Format.h"
#include "rtl/SysError.h"
#include "rtl/TimeZone.h"

namespace rtl {

namespace {

std::string WithReason(std::string_view whatFailed, std::string_view reason) {
  std::string message(whatFailed);
  if (!reason.empty()) {
    message += ". ";
    message += reason;
  }
  return message;
}

std::string ReasonOf(int code) {
  // A call that failed without saying why leaves 0, whose text would call it a success.
  return code == 0 ? std::string() : SysErrorMessage(code);
}

} // namespace

EOSError::EOSError(std::string_view whatFailed, int code) : EOSError(whatFailed, code, {}) {}

EOSError::EOSError(std::string_view whatFailed, std::string_view reason)
    : EOSError(whatFailed, reason, {}) {}

EOSError::EOSError(std::string_view whatFailed, int code, std::string subject)
    : Exception(WithReason(whatFailed, ReasonOf(code)), std::move(subject)), code_(code) {}

EOSError::EOSError(std::string_view whatFailed, std::string_view reason, std::string subject)
    : Exception(WithReason(whatFailed, reason), std::move(subject)), code_(0), reason_(reason) {}

void RaiseLastOSError(std::string_view whatFailed, std::string_view subject) {
  // Read first: building the message calls the library, which may change the code even when
  // it succeeds.
  const int code = GetLastOSError();
  std::string what(whatFailed);
  if (!subject.empty()) {
    what += ' ';
    what += subject;
  }
  throw EOSError(what, code);
}

EFCreateError::EFCreateError(std::string_view name, int code)
    : EOSError(FormatText("Cannot create file %s", name), code, std::string(name)) {}

EWriteError::EWriteError(std::string_view name, int code)
    : EOSError(FormatText("Cannot write file %s", name), code, std::string(name)) {}

EWriteError::EWriteError(std::string_view name, std::string_view reason)
    : EOSError(FormatText("Cannot write file %s", name), reason, std::string(name)) {}

EZoneError::EZoneError(std::string_view name, int code)
    : EOSError(ZoneErrorText(name), code, std::string(name)) {}

} // namespace rtl
