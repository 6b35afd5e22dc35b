/*
 * Keeps a failed step's error code by value, so file system calls made before Raise cannot alter
 * the reported reason.
 */
#include "settings/WriteFailure.h"

#include "rtl/Exception.h"
#include "rtl/FileSystem.h"

namespace settings {

WriteFailure WriteFailure::OfLastCall(Step step) {
  return {step, rtl::CurrentFileSystem().LastError()};
}

void Raise(const WriteFailure& failure, const std::string& name) {
  if (failure.step == WriteFailure::Step::Write)
    throw rtl::EWriteError(name, failure.code);
  // Both Create and Replace end here.
  throw rtl::EFCreateError(name, failure.code);
}

} // namespace settings
