#include "rtl/Exception.h"

#include "rtl/Format.h"
#include "rtl/SysError.h"

namespace rtl {

namespace {

std::string WithReason(std::string_view whatFailed, int code) {
  std::string message(whatFailed);
  // A call that failed without saying why leaves 0, whose text would call it a success.
  if (code == 0)
    return message;
  if (const std::string reason = SysErrorMessage(code); !reason.empty())
    message += ". " + reason;
  return message;
}

} // namespace

EOSError::EOSError(std::string_view whatFailed, int code)
    : Exception(WithReason(whatFailed, code)), code_(code) {}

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
    : EOSError(FormatText("Cannot create file %s", name), code) {}

EWriteError::EWriteError(std::string_view name, int code)
    : EOSError(FormatText("Cannot write file %s", name), code) {}

} // namespace rtl
