/*
 * Performs one write over usercfg.txt and checks either result: the new content, or a create error
 * with the exact reason and the old content. The caller must first write "old" there and install
 * any faults.
 */
#include "WriteOverOld.h"

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/SysError.h"
#include "settings/WholeFileWrite.h"
#include "support/ErrorMessage.h"
#include "support/FileBytes.h"

namespace testing_support {

const std::vector<std::string> kOnlyTheTarget{"usercfg.txt"};

void ExpectNewOrOldWithReason(bool written, int code) {
  if (written) {
    settings::WriteWholeFile("usercfg.txt", "new");
    EXPECT_EQ(ReadBytes("usercfg.txt"), "new");
    return;
  }
  EXPECT_EQ(MessageOf<rtl::EFCreateError>([] { settings::WriteWholeFile("usercfg.txt", "new"); }),
            "Cannot create file usercfg.txt. " + rtl::SysErrorMessage(code));
  EXPECT_EQ(ReadBytes("usercfg.txt"), "old");
}

} // namespace testing_support
