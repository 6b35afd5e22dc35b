#include "settings/WriteFailure.h"

#include <string_view>

#include "rtl/Exception.h"
#include "rtl/FileSystem.h"
#include "rtl/Format.h"
#include "rtl/SysError.h"

namespace settings {

namespace {

std::string Message(std::string_view pattern, const std::string& name, int code) {
  std::string message = rtl::FormatText(pattern, name);
  if (const std::string reason = rtl::SysErrorMessage(code); !reason.empty())
    message += ". " + reason;
  return message;
}

} // namespace

WriteFailure WriteFailure::OfLastCall(Step step) {
  return {step, rtl::CurrentFileSystem().LastError()};
}

void Raise(const WriteFailure& failure, const std::string& name) {
  if (failure.step == WriteFailure::Step::Write)
    throw rtl::EWriteError(Message("Cannot write file %s", name, failure.code));
  throw rtl::EFCreateError(Message("Cannot create file %s", name, failure.code));
}

} // namespace settings
