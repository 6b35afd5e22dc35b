#include "settings/WholeFileWrite.h"

#include "rtl/FileErrors.h"
#include "rtl/FileSystem.h"
#include "settings/InPlaceRewrite.h"
#include "settings/TemporaryFile.h"
#include "settings/WriteFailure.h"

namespace settings {

namespace {

using Step = WriteFailure::Step;

// Checked before anything is written, as a rename would replace a read-only file on some
// systems and as root.
void RefuseUnreplaceable(const std::string& name) {
  const auto attributes = rtl::CurrentFileSystem().Attributes(name);
  if (attributes.directory)
    Raise({Step::Create, rtl::DirectoryErrorCode()}, name);
  if (attributes.readOnly)
    Raise({Step::Create, rtl::AccessDeniedErrorCode()}, name);
}

bool NoRoomForTheTemporaryFile(const WriteFailure& failure) {
  return failure.step != Step::Replace && rtl::IsNoSpaceError(failure.code);
}

bool IsWritableFile(const std::string& name) {
  const auto attributes = rtl::CurrentFileSystem().Attributes(name);
  return attributes.exists && !attributes.directory && !attributes.readOnly;
}

void Replace(const std::string& name, std::string_view text) {
  try {
    TemporaryFile temporary(name);
    temporary.Write(text);
    temporary.PutInPlace();
  } catch (const WriteFailure& failure) {
    // The temporary file is gone by now, and with it the room it took.
    if (!NoRoomForTheTemporaryFile(failure) || !IsWritableFile(name))
      Raise(failure, name);
    RewriteInPlace(name, text);
  }
}

} // namespace

void WriteWholeFile(const std::string& name, std::string_view text) {
  WriteWholeFiles({{name, text}});
}

void WriteWholeFiles(std::initializer_list<NamedText> files) {
  for (const auto& file : files)
    RefuseUnreplaceable(std::string(file.name));
  for (const auto& file : files)
    Replace(std::string(file.name), file.text);
}

} // namespace settings
