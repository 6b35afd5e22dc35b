#pragma once
#include <string>
#include <string_view>

namespace settings {

// Replaces the file `name` with `text` whole, or leaves it exactly as it was: the text goes to a
// new temporary file in the same folder, is flushed to the device and only then takes the
// file's place in one step. A read-only file or a directory of that name is not replaced.
// Throws EFCreateError "Cannot create file <name>. <reason>" when the temporary file cannot be
// made, the target is refused or the replace fails, and EWriteError "Cannot write file <name>.
// <reason>" when writing, flushing or closing fails; no temporary file remains after either.
void WriteWholeFile(const std::string& name, std::string_view text);

} // namespace settings
