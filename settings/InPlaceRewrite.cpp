#include "settings/InPlaceRewrite.h"

#include "rtl/File.h"
#include "settings/WriteFailure.h"

namespace settings {

// This exists for a card without a free cluster, which is how a camera leaves its card: the
// temporary file of the atomic replace finds no room there, yet the new text fits into the
// clusters that the old file already holds. What it gives up is the all-or-nothing of the
// replace: a power cut or a pulled card in the middle of it leaves a torn file. So only a write
// that failed for lack of space, onto an existing file, comes this way.
void RewriteInPlace(const std::string& name, std::string_view text) {
  rtl::File file(rtl::FileOpenWrite(name));
  if (!file.IsOpen() || !file.WriteAll(text) || !rtl::FileSetEnd(file.Handle()) ||
      !rtl::FileFlush(file.Handle()) || !file.Close())
    Raise(WriteFailure::OfLastCall(WriteFailure::Step::Write), name);
}

} // namespace settings
