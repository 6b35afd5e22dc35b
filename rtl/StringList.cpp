#include "rtl/StringList.h"

#include <array>

#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/Format.h"

namespace rtl {

void TStringList::LoadFromFile(const std::string& name, LineLimits limits) {
  File file(FileOpenRead(name));
  if (!file.IsOpen())
    throw EFOpenError(FormatText("Cannot open file %s", name));

  LineSplitter splitter(limits);
  std::array<char, 4096> buffer;
  for (;;) {
    const int count = FileRead(file.Handle(), buffer.data(), static_cast<int>(buffer.size()));
    if (count < 0)
      throw EReadError(FormatText("Cannot read file %s", name));
    if (count == 0 || !splitter.Feed({buffer.data(), static_cast<std::size_t>(count)}))
      break;
  }
  lines_ = splitter.Finish();
}

const std::string& TStringList::Strings(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError(FormatText("List index out of bounds (%d)", index));
  return lines_[static_cast<std::size_t>(index)];
}

} // namespace rtl
