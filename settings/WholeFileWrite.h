#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace settings {

// Replaces the file `name` with `text` whole, or leaves it exactly as it was: the text goes to a
// new temporary file in the same folder, is flushed to the device and only then takes the
// file's place in one step. A read-only file or a directory of that name is not replaced.
// Throws EFCreateError "Cannot create file <name>. <reason>" when the temporary file cannot be
// made, the target is refused or the replace fails, and EWriteError "Cannot write file <name>.
// <reason>" when writing, flushing or closing fails; no temporary file remains after either.
// One exception: when the disk has no room for the temporary file, an existing file is
// rewritten in place instead (see InPlaceRewrite), and a failure there is an EWriteError.
void WriteWholeFile(const std::string& name, std::string_view text);

struct NamedText {
  std::string_view name;
  std::string_view text;
};

// Writes each text to its file, in order, as WriteWholeFile does; but first checks every
// target, so that a directory or a read-only file of any of the names leaves all of them as
// they were, and the error names the first such file. A failure that shows only while writing
// stops at that file, after the files before it have been written.
// Whether it returns or throws, the file system of each folder is then flushed to its device
// (FlushVolume): every file replaced is on the card whole, new or old, and no temporary file is
// left there, so the card is safe to pull. A failing flush is an EWriteError of the folder's
// first file. The folder of the first file is locked meanwhile (FolderLock): two writes into
// one folder take turns. Under that lock, first, the temporary files that writes which never
// ended left in it are removed (see LeftTemporaryFiles).
void WriteWholeFiles(std::initializer_list<NamedText> files);

} // namespace settings
