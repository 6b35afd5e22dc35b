#pragma once
#include <functional>
#include <optional>

namespace settings {

// Calls `attempt` (a file operation that returns whether it succeeded) and calls it again while
// it fails because another program holds the file for a moment: an indexer, a virus scanner or
// a sync client opening a file just written. At most 10 more tries, 50 ms apart, waiting
// through the current file system. Nothing when it succeeded, else the code of its last failure.
std::optional<int> RetryWhileHeld(const std::function<bool()>& attempt);

} // namespace settings
