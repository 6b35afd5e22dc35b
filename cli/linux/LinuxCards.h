#pragma once
#include <string>
#include <vector>

#include "cli/Cards.h"

namespace cli {

// The cards of a Linux system whose /proc, /sys and /dev lie under `root` ("/" for the
// system's own; a test's fixture tree otherwise). A card is a mounted block device whose disk
// is removable (a USB reader's medium) or is an MMC/SD card ("mmcblk*", which calls itself not
// removable); fixed disks, network shares and the system's own file systems are not. The label
// is udev's name for the partition in /dev/disk/by-label, where there is one, else what a FAT
// or exFAT file system holds, where its device can be read (see FatLabel).
std::vector<Card> LinuxCards(const std::string& root);

// The cards of LinuxCards that the resolved folder lies on (at most the ones of its own mount
// and the mounts above it), without their labels, sizes and free space: where a folder lies,
// from a look at the devices of those mounts alone.
std::vector<Card> LinuxCardsHolding(const std::string& root, const std::string& resolvedFolder);

// A mount point as /proc/self/mountinfo writes it, its blanks, tabs, line breaks and
// backslashes as octal escapes ("\040"), as the folder's name.
std::string UnescapedMountField(const std::string& field);

} // namespace cli
