#pragma once
#include <string>
#include <vector>

#include "cli/Cards.h"

namespace cli {

// The cards of a Linux system whose /proc, /sys and /dev lie under `root` ("/" for the
// system's own; a test's fixture tree otherwise). A card is a mounted block device whose disk
// is removable (a USB reader's medium) or is an SD card ("mmcblk*" whose device's type is "SD";
// it calls itself not removable, and a built-in eMMC of type "MMC" is no card); fixed disks,
// network shares and the system's own file systems are not. The label is udev's name for the
// partition in /dev/disk/by-label, where there is one, else what a FAT or exFAT file system holds,
// where its device can be read (see FatLabel).
std::vector<Card> LinuxCards(const std::string& root);

// The cards of LinuxCards that the resolved folder lies on (at most the ones of its own mount
// and the mounts above it), without their labels, sizes and free space: where a folder lies,
// from a look at the devices of those mounts alone.
std::vector<Card> LinuxCardsHolding(const std::string& root, const std::string& resolvedFolder);

// A line of /proc/self/mountinfo, its fields unescaped.
struct MountLine {
  std::string device; // "8:17"
  std::string root;   // the folder of the file system that is mounted there: "/" for all of it
  std::string mountPoint;
  std::string fileSystem;
};

// The mounts of a mountinfo text in its order; a line that is not of its form is passed over.
std::vector<MountLine> ParseMountTable(const std::string& table);

// A mount point as /proc/self/mountinfo writes it, as the folder's name: the kernel escapes
// only blanks, tabs, line breaks and backslashes ("\040", "\011", "\012", "\134"); every other
// byte, a carriage return or an escape character among them, stands as it is, and so does any
// other backslash.
std::string UnescapedMountField(const std::string& field);

} // namespace cli
