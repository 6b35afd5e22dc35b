#pragma once
#include <string>

namespace settings {

// A step of a whole-file write that failed, with the system's code read right after the call
// that failed, before any other call can change it.
struct WriteFailure {
  enum class Step { Create, Write, Replace };

  // The failure of `step` with the code of the file system's last call.
  static WriteFailure OfLastCall(Step step);

  Step step;
  int code;
};

// Raises `failure` of the write of `name` as the user sees it: EFCreateError "Cannot create
// file <name>. <reason>" for the create or the replace, EWriteError "Cannot write file <name>.
// <reason>" for the writing; without ". <reason>" when the system has no text for the code.
[[noreturn]] void Raise(const WriteFailure& failure, const std::string& name);

} // namespace settings
