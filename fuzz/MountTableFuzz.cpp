// The reader of /proc/self/mountinfo, on tables of the fuzzer's making. Whatever a mount point
// holds, it is read back as itself from a line that writes it as the kernel does (its blanks,
// tabs, line breaks and backslashes escaped), and no line gives more than one mount.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "cli/linux/LinuxCards.h"

namespace {

std::string KernelEscaped(const std::string& path) {
  std::string text;
  for (const char c : path)
    text += c == ' '    ? "\\040"
            : c == '\t' ? "\\011"
            : c == '\n' ? "\\012"
            : c == '\\' ? "\\134"
                        : std::string(1, c);
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string table(reinterpret_cast<const char*>(data), size);
  const auto mounts = cli::ParseMountTable(table);
  fuzz::Require(mounts.size() <=
                    static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) + 1,
                "at most one mount a line");
  for (const auto& mount : mounts) {
    const auto again = cli::ParseMountTable("36 35 8:17 / " + KernelEscaped(mount.mountPoint) +
                                            " rw shared:1 - vfat /dev/sdb1 rw\n");
    fuzz::Require(again.size() == 1 && again[0].mountPoint == mount.mountPoint,
                  "a mount point read back as the kernel writes it");
  }
  return 0;
}
