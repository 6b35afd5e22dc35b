#include "rtl/StringList.h"

#include <array>

#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/Format.h"

namespace rtl {

void TStringList::LoadFromFile(const std::string& name, LineLimits limits) {
  const File file = OpenForReading(name);
  LineSplitter splitter(limits);
  std::array<char, 4096> buffer;
  for (;;) {
    const std::size_t count = ReadPiece(file, buffer.data(), buffer.size(), name);
    if (count == 0 || !splitter.Feed({buffer.data(), count}))
      break;
  }
  lines_ = splitter.Finish();
}

const std::string& TStringList::Strings(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError(FormatText("List index out of bounds (%d)", index),
                           std::to_string(index));
  return lines_[static_cast<std::size_t>(index)];
}

} // namespace rtl
