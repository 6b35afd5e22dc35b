#pragma once
#include <string>
#include <vector>

namespace testing_support {

// What the folder holds after a write over usercfg.txt, whether it succeeded or not: the target
// alone, no temporary file left behind.
extern const std::vector<std::string> kOnlyTheTarget;

// Writes "new" over the "old" of usercfg.txt: it is there afterwards, or else the write failed
// with the reason for `code` and "old" is still there.
void ExpectNewOrOldWithReason(bool written, int code);

} // namespace testing_support
