#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cli {

// The label that a FAT (12, 16 or 32) or exFAT file system holds in its top folder, as the
// system that named the card wrote it, read from `device`: the partition's device node, or a
// file that holds its first sectors. FAT's label in the boot sector stands in where the top
// folder has none ("NO NAME" is none). Empty for no label, another file system, or a device
// that cannot be read: only root and the disk group may read a card's device.
std::string FatLabel(const std::string& device);

using Bytes = std::vector<unsigned char>;
// At most `count` bytes of a volume from `offset`: fewer at its end or after an error.
using VolumeBytes = std::function<Bytes(std::uint64_t offset, std::uint64_t count)>;
// The same label, read through `device`: for a reader of the bytes from anywhere else.
std::string FatLabelOf(const VolumeBytes& device);

} // namespace cli
