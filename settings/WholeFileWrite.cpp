#include "settings/WholeFileWrite.h"

#include <algorithm>
#include <vector>

#include "rtl/FileErrors.h"
#include "rtl/FileSystem.h"
#include "rtl/FolderLock.h"
#include "settings/FolderPath.h"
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

// Each folder's file system once, whether the writes passed or not: what was replaced before a
// failure, and the removal of a failed write's temporary file, must reach the card as well.
// Only a flush after writes that passed reports its failure, as the write of the folder's
// first file; after a failure, that failure is the one to name.
void FlushVolumes(std::initializer_list<NamedText> files, bool report) {
  std::vector<std::string> folders;
  for (const auto& file : files) {
    const std::string name(file.name);
    const std::string folder = FolderOfPath(name);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end())
      continue;
    folders.push_back(folder);
    if (!rtl::CurrentFileSystem().FlushVolume(folder) && report)
      Raise(WriteFailure::OfLastCall(Step::Write), name);
  }
}

} // namespace

void WriteWholeFile(const std::string& name, std::string_view text) {
  WriteWholeFiles({{name, text}});
}

void WriteWholeFiles(std::initializer_list<NamedText> files) {
  if (files.size() == 0)
    return;
  // Another write into the folder (a second zedcfg, the window) waits until these files are
  // all in place and flushed, so that they end as one write left them; and no other write's
  // temporary file is there meanwhile, so any of them that is left is of a write that never
  // ended.
  const std::string folder = FolderOfPath(files.begin()->name);
  const rtl::FolderLock lock(folder);
  RemoveLeftTemporaryFiles(folder);
  for (const auto& file : files)
    RefuseUnreplaceable(std::string(file.name));
  try {
    for (const auto& file : files)
      Replace(std::string(file.name), file.text);
  } catch (...) {
    FlushVolumes(files, false);
    throw;
  }
  FlushVolumes(files, true);
}

} // namespace settings
