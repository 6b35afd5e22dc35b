#include "cli/linux/FatLabel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/posix/Descriptor.h"

namespace cli {

namespace {

// The label lies among the top folder's first entries: this much of it is enough.
constexpr std::uint64_t kFolderBytes = 64 * 1024;
constexpr std::size_t kEntry = 32;

std::uint32_t Little(const Bytes& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t byte = count; byte-- > 0;)
    value = value << 8 | bytes[at + byte];
  return value;
}

// `count` bytes of the device from `offset`; fewer at its end or on an error.
Bytes ReadAt(int device, std::uint64_t offset, std::uint64_t count) {
  Bytes bytes(count);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::pread(device, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
    if (read <= 0)
      break;
    done += static_cast<std::size_t>(read);
  }
  bytes.resize(done);
  return bytes;
}

// FAT's names are in a code page the card does not say: its ASCII is kept, the rest shown as
// "?". Trailing blanks pad the 11 bytes.
std::string FatName(const Bytes& bytes, std::size_t at) {
  std::string name;
  for (std::size_t byte = at; byte < at + 11; ++byte)
    name += bytes[byte] >= 0x20 && bytes[byte] < 0x7f ? static_cast<char>(bytes[byte]) : '?';
  name.erase(name.find_last_not_of(' ') + 1);
  return name == "NO NAME" ? std::string() : name;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xc0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xe0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// exFAT keeps the label only in its top folder: an entry of type 0x83, up to 11 UTF-16 units.
std::string ExfatLabel(const VolumeBytes& device, const Bytes& boot) {
  const unsigned sectorShift = boot[108];
  const unsigned clusterShift = boot[109];
  const std::uint32_t heap = Little(boot, 88, 4);
  const std::uint32_t top = Little(boot, 96, 4);
  if (sectorShift < 9 || sectorShift > 12 || clusterShift > 25 - sectorShift || top < 2)
    return {};
  const std::uint64_t offset = (std::uint64_t{heap} + (std::uint64_t{top - 2} << clusterShift))
                               << sectorShift;
  const Bytes folder =
      device(offset, std::min(kFolderBytes, std::uint64_t{1} << (sectorShift + clusterShift)));
  for (std::size_t at = 0; at + kEntry <= folder.size(); at += kEntry) {
    if (folder[at] == 0x00)
      break;
    if (folder[at] != 0x83)
      continue;
    // UTF-16: a character beyond the first 65536 (an emoji) takes a pair of surrogates.
    std::string label;
    const std::size_t units = std::min<std::size_t>(folder[at + 1], 11);
    for (std::size_t unit = 0; unit < units; ++unit) {
      std::uint32_t code = Little(folder, at + 2 + 2 * unit, 2);
      const std::uint32_t next = unit + 1 < units ? Little(folder, at + 4 + 2 * unit, 2) : 0;
      if (code >= 0xd800 && code < 0xdc00 && next >= 0xdc00 && next < 0xe000) {
        code = 0x10000 + ((code - 0xd800) << 10) + (next - 0xdc00);
        ++unit;
      } else if (code >= 0xd800 && code < 0xe000) {
        code = '?';
      }
      AppendUtf8(label, code);
    }
    return label;
  }
  return {};
}

std::string FatFolderLabel(const VolumeBytes& device, const Bytes& boot) {
  const std::uint32_t sectorBytes = Little(boot, 11, 2);
  const std::uint32_t clusterSectors = boot[13];
  const std::uint32_t reserved = Little(boot, 14, 2);
  const std::uint32_t fats = boot[16];
  const std::uint32_t fatSectors16 = Little(boot, 22, 2);
  if (sectorBytes < 512 || sectorBytes > 4096 || (sectorBytes & (sectorBytes - 1)) != 0 ||
      clusterSectors == 0 || (clusterSectors & (clusterSectors - 1)) != 0 || reserved == 0 ||
      fats == 0)
    return {};
  const bool fat32 = fatSectors16 == 0;
  const std::uint64_t fatSectors = fat32 ? Little(boot, 36, 4) : fatSectors16;
  const std::uint64_t afterFats = (reserved + fats * fatSectors) * sectorBytes;
  std::uint64_t offset = afterFats;
  std::uint64_t size = std::uint64_t{Little(boot, 17, 2)} * kEntry;
  if (fat32) {
    const std::uint32_t top = Little(boot, 44, 4);
    if (top < 2)
      return {};
    offset += std::uint64_t{top - 2} * clusterSectors * sectorBytes;
    size = std::uint64_t{clusterSectors} * sectorBytes;
  }
  const Bytes folder = device(offset, std::min(kFolderBytes, size));
  for (std::size_t at = 0; at + kEntry <= folder.size(); at += kEntry) {
    const unsigned char attributes = folder[at + 11];
    if (folder[at] == 0x00)
      break;
    // Long names take the attributes 0x0F; a label is 0x08 alone, give or take archive.
    if (folder[at] != 0xe5 && (attributes & 0x3f) != 0x0f && (attributes & 0x08) != 0)
      return FatName(folder, at);
  }
  // None in the top folder: the boot sector's, where its extended signature says it has one.
  const std::size_t signature = fat32 ? 66 : 38;
  if (boot[signature] == 0x29)
    return FatName(boot, signature + 5);
  return {};
}

} // namespace

std::string FatLabel(const std::string& device) {
  const rtl::Descriptor file(::open(device.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file)
    return {};
  return FatLabelOf(
      [&](std::uint64_t offset, std::uint64_t count) { return ReadAt(file.Get(), offset, count); });
}

std::string FatLabelOf(const VolumeBytes& device) {
  const Bytes boot = device(0, 512);
  if (boot.size() != 512 || boot[510] != 0x55 || boot[511] != 0xaa)
    return {};
  if (std::string_view(reinterpret_cast<const char*>(boot.data()) + 3, 8) == "EXFAT   ")
    return ExfatLabel(device, boot);
  return FatFolderLabel(device, boot);
}

} // namespace cli
