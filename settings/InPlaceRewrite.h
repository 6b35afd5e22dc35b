#pragma once
#include <string>
#include <string_view>

namespace settings {

// Writes `text` over the existing regular file `name` from its start, ends the file after it
// and flushes it to the device; creates nothing. Not atomic: see the .cpp for who may use it.
// Throws EWriteError "Cannot write file <name>. <reason>" when any step fails.
void RewriteInPlace(const std::string& name, std::string_view text);

} // namespace settings
