#include "cli/linux/LinuxCards.h"
#include "cli/linux/FatLabel.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "rtl/HexDigit.h"
#include "rtl/posix/Descriptor.h"

namespace cli {

namespace {

// A small file of /proc or /sys, whole; nothing when it cannot be read. Their sizes say 0 or
// 4096 whatever they hold, so it is read to its end.
std::optional<std::string> ReadSmallFile(const std::string& name) {
  const rtl::Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file)
    return std::nullopt;
  std::string text;
  char buffer[4096];
  ssize_t read = 0;
  while ((read = ::read(file.Get(), buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(read));
  if (read < 0)
    return std::nullopt;
  return text;
}

std::string Parent(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

// udev names a label's blank, slash and other unsafe bytes "\x20", "\x2f".
std::string UnescapedLinkName(const std::string& name) {
  std::string text;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name[at] == '\\' && at + 3 < name.size() && name[at + 1] == 'x' &&
        rtl::HexDigit(name[at + 2]) >= 0 && rtl::HexDigit(name[at + 3]) >= 0) {
      text += static_cast<char>(rtl::HexDigit(name[at + 2]) * 16 + rtl::HexDigit(name[at + 3]));
      at += 3;
    } else {
      text += name[at];
    }
  }
  return text;
}

// The label udev found on the partition `device` ("sdb1"): the name of its link in
// /dev/disk/by-label, which every user may read.
std::string UdevLabel(const std::string& root, const std::string& device) {
  const std::string folder = root + "dev/disk/by-label";
  const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.c_str()));
  if (!entries)
    return {};
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    char target[PATH_MAX];
    const ssize_t size = ::readlink((folder + "/" + name).c_str(), target, sizeof target - 1);
    if (size > 0 && BaseName(std::string(target, static_cast<std::size_t>(size))) == device)
      return UnescapedLinkName(name);
  }
  return {};
}

// Without udev (a small system, a rescue shell) the file system's own, where the device can be
// read.
std::string LabelOf(const std::string& root, const std::string& device) {
  const std::string label = UdevLabel(root, device);
  return label.empty() ? FatLabel(root + "dev/" + device) : label;
}

// The fields of a line, as the kernel writes them: each after a single blank. Any other byte,
// a carriage return or a form feed among them, belongs to its field.
std::vector<std::string> MountFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
    fields.push_back(line.substr(start, blank - start));
  fields.push_back(line.substr(start));
  return fields;
}

// "36 35 8:17 / /media/card rw,relatime shared:1 - vfat /dev/sdb1 rw,...": the optional
// fields before the "-" vary in number.
std::optional<MountLine> ParseMountLine(const std::string& line) {
  const auto fields = MountFields(line);
  std::size_t separator = 6;
  while (separator < fields.size() && fields[separator] != "-")
    ++separator;
  if (separator + 1 >= fields.size())
    return std::nullopt;
  MountLine mount{fields[2], fields[3], fields[4], fields[separator + 1]};
  mount.root = UnescapedMountField(mount.root);
  mount.mountPoint = UnescapedMountField(mount.mountPoint);
  mount.fileSystem = UnescapedMountField(mount.fileSystem);
  return mount;
}

// The sysfs folder of the disk that holds the block device `device`, and the name of that
// device; nothing for a device that is no block device's (tmpfs, a network share: 0:N).
struct BlockDevice {
  std::string disk;
  std::string name;
};

// The folder a link of /sys/dev/block leads to: its target, "../../devices/...", taken from the
// link's own folder. sysfs has no further links on the way to a block device, so one readlink
// does what a realpath of every part of the name would.
std::string SysfsLinkTarget(const std::string& folder, const std::string& name) {
  char target[PATH_MAX];
  const ssize_t size = ::readlink((folder + "/" + name).c_str(), target, sizeof target - 1);
  if (size <= 0)
    return {};
  std::string_view rest(target, static_cast<std::size_t>(size));
  if (rest.starts_with("/"))
    return std::string(rest);
  std::string path = folder;
  while (rest.starts_with("../")) {
    rest.remove_prefix(3);
    path = Parent(path);
  }
  return path + "/" + std::string(rest);
}

std::optional<BlockDevice> BlockDeviceOf(const std::string& root, const std::string& device) {
  const std::string folder = SysfsLinkTarget(root + "sys/dev/block", device);
  if (folder.empty())
    return std::nullopt;
  const bool partition = ::access((folder + "/partition").c_str(), F_OK) == 0;
  return BlockDevice{partition ? Parent(folder) : folder, BaseName(folder)};
}

// An MMC disk calls itself not removable, an SD card in its slot as well: the card says what it
// is. A built-in eMMC ("MMC") holds the system or its data, and is no card.
bool IsRemovable(const BlockDevice& device) {
  if (BaseName(device.disk).starts_with("mmcblk")) {
    const auto type = ReadSmallFile(device.disk + "/device/type");
    return type && type->starts_with("SD");
  }
  const auto removable = ReadSmallFile(device.disk + "/removable");
  return removable && removable->starts_with("1");
}

} // namespace

std::vector<MountLine> ParseMountTable(const std::string& table) {
  std::vector<MountLine> mounts;
  std::string_view lines(table);
  while (!lines.empty()) {
    const auto end = std::min(lines.find('\n'), lines.size());
    if (auto mount = ParseMountLine(std::string(lines.substr(0, end))))
      mounts.push_back(std::move(*mount));
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  return mounts;
}

std::string UnescapedMountField(const std::string& field) {
  if (field.find('\\') == std::string::npos)
    return field;
  static constexpr std::pair<std::string_view, char> kEscapes[] = {
      {"\\040", ' '}, {"\\011", '\t'}, {"\\012", '\n'}, {"\\134", '\\'}};
  std::string text;
  for (std::size_t at = 0; at < field.size(); ++at) {
    const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes), [&](auto& pair) {
      return std::string_view(field).substr(at, 4) == pair.first;
    });
    if (escape == std::end(kEscapes)) {
      text += field[at];
    } else {
      text += escape->second;
      at += 3;
    }
  }
  return text;
}

namespace {

// The cards among the mounts that `wanted` takes, with their labels and sizes when `details`.
// Only a mount that is wanted has its device looked at (the system's root apart).
std::vector<Card> CardsAmong(const std::string& root,
                             const std::function<bool(const std::string&)>& wanted, bool details) {
  std::vector<Card> cards;
  const auto table = ReadSmallFile(root + "proc/self/mountinfo");
  if (!table)
    return cards;
  const std::vector<MountLine> mounts = ParseMountTable(*table);
  // A system started from a stick is on a removable disk: none of that disk is a card.
  std::string systemDisk, systemDevice;
  for (const auto& mount : mounts)
    if (mount.mountPoint == "/")
      if (const auto device = BlockDeviceOf(root, mount.device)) {
        systemDisk = device->disk;
        systemDevice = mount.device;
      }

  // A folder of a card mounted again elsewhere is that card once more, not another. A device
  // is a card or not wherever it is mounted, so a mount again is told from the table alone.
  std::vector<std::string_view> seen;
  for (const auto& mount : mounts) {
    if (mount.root != "/")
      continue;
    const bool again = std::find(seen.begin(), seen.end(), mount.device) != seen.end();
    seen.push_back(mount.device);
    if (again || mount.device == systemDevice || !wanted(mount.mountPoint))
      continue;
    const auto device = BlockDeviceOf(root, mount.device);
    if (!device || device->disk == systemDisk || !IsRemovable(*device))
      continue;
    Card card{mount.mountPoint, mount.fileSystem, 0, 0, {}};
    if (details) {
      card.label = LabelOf(root, device->name);
      struct statvfs space {};
      if (::statvfs(card.mountPoint.c_str(), &space) == 0) {
        card.size = static_cast<std::uint64_t>(space.f_blocks) * space.f_frsize;
        card.free = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
      }
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

} // namespace

std::vector<Card> LinuxCards(const std::string& root) {
  return CardsAmong(
      root, [](const std::string&) { return true; }, true);
}

std::vector<Card> LinuxCardsHolding(const std::string& root, const std::string& resolvedFolder) {
  return CardsAmong(
      root,
      [&](const std::string& mountPoint) {
        return PlaceOnMount(resolvedFolder, mountPoint).has_value();
      },
      false);
}

} // namespace cli
