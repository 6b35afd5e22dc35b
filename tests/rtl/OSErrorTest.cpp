/*
 * Checks that the text of an OS error is what failed, then a period and a space, then the system's
 * own message for the code, and that the code can be read back. The expected texts are built at
 * run time from rtl::SysErrorMessage, because the wording differs between systems. The last test
 * goes through the thread's last-error value, which a helper sets just before the raise.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include "rtl/Exception.h"
#include "rtl/FileErrors.h"
#include "rtl/SysError.h"

namespace {

void SetLastOSError(int code) {
#ifdef _WIN32
  ::SetLastError(static_cast<DWORD>(code));
#else
  errno = code;
#endif
}

TEST(OSError, SaysWhatFailedAndTheSystemsReasonForTheCode) {
  const int code = rtl::AccessDeniedErrorCode();
  const std::string reason = rtl::SysErrorMessage(code);
  // With an empty reason the expected texts below would end in a bare period and space, so the
  // test stops here.
  ASSERT_FALSE(reason.empty());

  const rtl::EOSError error("Cannot register the window class TForm1", code);
  EXPECT_EQ(error.Message(), "Cannot register the window class TForm1. " + reason);
  EXPECT_EQ(error.Code(), code);

  // The file errors are OS errors with the texts the user knows.
  const rtl::EOSError& create = rtl::EFCreateError("card/usercfg.txt", code);
  EXPECT_EQ(create.Message(), "Cannot create file card/usercfg.txt. " + reason);
  const rtl::EOSError& write = rtl::EWriteError("Save Config.txt", code);
  EXPECT_EQ(write.Message(), "Cannot write file Save Config.txt. " + reason);
  EXPECT_EQ(write.Code(), code);
}

TEST(OSError, LeavesTheReasonOutWhenTheSystemHasNone) {
  // Windows has no text for a code it never gives; elsewhere every code has one.
  const int unknown = 0x2FFFFFFF;
  const std::string reason = rtl::SysErrorMessage(unknown);
  const std::string expected =
      reason.empty() ? "Cannot load the icon MAINICON" : "Cannot load the icon MAINICON. " + reason;
  EXPECT_EQ(rtl::EOSError("Cannot load the icon MAINICON", unknown).Message(), expected);
  // A failure that left no code is not called a success.
  EXPECT_EQ(rtl::EOSError("Cannot create the application window", 0).Message(),
            "Cannot create the application window");
}

TEST(OSError, TakesAReasonGivenAsTextWhereThereIsNoCode) {
  const rtl::EWriteError withReason("usercfg.txt", std::string_view("The quota is exceeded"));
  EXPECT_EQ(withReason.Message(), "Cannot write file usercfg.txt. The quota is exceeded");
  EXPECT_EQ(withReason.Code(), 0);
  // An empty reason takes the separator with it: the text ends at the file name.
  EXPECT_EQ(rtl::EWriteError("Save Config.txt", std::string_view()).Message(),
            "Cannot write file Save Config.txt");
}

TEST(RaiseLastOSError, ThrowsTheLastErrorWithWhatFailedAndItsSubject) {
  const int denied = rtl::AccessDeniedErrorCode();
  const std::string reason = rtl::SysErrorMessage(denied);
  // An empty subject must leave no stray space before the period. Code 0 must still throw, with
  // the reason left out.
  const struct {
    const char* whatFailed;
    const char* subject;
    int code;
    std::string message;
  } cases[] = {
      {"Cannot register the window class", "TForm1", denied,
       "Cannot register the window class TForm1. " + reason},
      {"Cannot prepare the common controls", "", denied,
       "Cannot prepare the common controls. " + reason},
      {"Cannot create the window of", "Button1", 0, "Cannot create the window of Button1"},
  };
  for (const auto& c : cases) {
    // Set directly before the call, since other system calls, such as those behind the texts
    // above, may change the value.
    SetLastOSError(c.code);
    try {
      rtl::RaiseLastOSError(c.whatFailed, c.subject);
    } catch (const rtl::EOSError& error) {
      EXPECT_EQ(error.Message(), c.message);
      EXPECT_EQ(error.Code(), c.code) << c.message;
      // Skips the failure below, which is reached only when nothing was thrown.
      continue;
    }
    ADD_FAILURE() << "nothing thrown for " << c.message;
  }
}

} // namespace
