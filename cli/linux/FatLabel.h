#pragma once
#include <string>

namespace cli {

// The label that a FAT (12, 16 or 32) or exFAT file system holds in its top folder, as the
// system that named the card wrote it, read from `device`: the partition's device node, or a
// file that holds its first sectors. FAT's label in the boot sector stands in where the top
// folder has none ("NO NAME" is none). Empty for no label, another file system, or a device
// that cannot be read: only root and the disk group may read a card's device.
std::string FatLabel(const std::string& device);

} // namespace cli
