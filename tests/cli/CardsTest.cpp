// zedcfg cards and --cards: the cards found, the warning for a folder below a card's top, and
// the files read back from the card, on cards of the test's making; on Linux also the listing
// from a fixture tree of /proc, /sys and /dev as the kernel and udev show them.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CardLine.h"
#include "cli/Cards.h"
#include "cli/Main.h"
#include "cli/Zedcfg.h"
#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/SysError.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "cli/linux/LinuxCards.h"
#endif

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

// Standard output and error kept in memory.
class KeptStreams final : public cli::Streams {
public:
  int Write(cli::Stream stream, std::string_view text) override {
    (stream == cli::Stream::Out ? out : err) += text;
    return 0;
  }
  int Close(cli::Stream) override { return 0; }

  std::string out;
  std::string err;
};

// Cards of the test's making. Files are read back as the system reads them from a card, but a
// file named in `otherBytes` comes back with other bytes, as from a card that lost a write.
class FakeCards final : public cli::CardSystem {
public:
  std::vector<cli::Card> MountedCards() override { return cards; }
  std::string ReadFromMedium(const std::string& name) override {
    readBack.push_back(name);
    if (name == otherBytes)
      return cli::SystemCards().ReadFromMedium(name) + "?";
    return cli::SystemCards().ReadFromMedium(name);
  }

  std::vector<cli::Card> cards;
  std::string otherBytes;
  std::vector<std::string> readBack;
};

constexpr std::uint64_t kSize = 31914983424; // a card sold as 32 GB
constexpr std::uint64_t kFree = 31876235264;

// zedcfg run in this process, so that it sees the cards of `cards_`.
class ZedcfgCards : public Zedcfg {
protected:
  testing_support::ProgramRun Main(const std::vector<std::string>& arguments) {
    KeptStreams streams;
    const int status = cli::Main(arguments, streams);
    return {status, streams.out, streams.err};
  }

  // A card in the new folder `folder`, named as the system names its mount point.
  cli::Card& AddCard(const std::string& folder, const std::string& label = "") {
    fs::create_directories(folder);
    cards_.cards.push_back({cli::ResolvedFolder(folder), "vfat", kSize, kFree, label});
    return cards_.cards.back();
  }

  FakeCards cards_;
  cli::ScopedCardSystem seam_{cards_};
};

// The real program on this system's own cards, whatever it has: each listed in the form of a
// card's line, or none found. Cards are written only where there is none, so that no medium of
// the machine's is touched.
TEST_F(Zedcfg, ListsThisSystemsCards) {
  const auto run = Run({"cards"});
  if (run.status == 1) {
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zedcfg: no card found\n");
    const auto write = Run({"write", "--cards"});
    EXPECT_EQ(write.status, 1);
    EXPECT_EQ(write.err, "zedcfg: no card found\n");
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
    return;
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::regex line(R"(.+: [^,]+, [0-9.]+ k?[MGTPE]?B, [0-9.]+ k?[MGTPE]?B free, )"
                        R"((no label|label ".*"), holds .+)");
  std::istringstream lines(run.out);
  for (std::string text; std::getline(lines, text);)
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST(CardSizes, AreInTheDecimalUnitsOfCards) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0 B"},         {999, "999 B"},     {1000, "1.0 kB"},          {999949, "999.9 kB"},
      {999950, "1.0 MB"}, {kSize, "31.9 GB"}, {2000398934016, "2.0 TB"},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(cli::SizeText(bytes), text) << bytes;
}

TEST_F(ZedcfgCards, ListsEachCardOnALineWithTheFilesItHolds) {
  const auto both = AddCard("both", "ZED CARD").mountPoint;
  WriteBytes("both/usercfg.txt", "old");
  WriteBytes("both/Save Config.txt", "old");
  const auto configuration = AddCard("config uration").mountPoint;
  WriteBytes("config uration/usercfg.txt", "old");
  const auto saved = AddCard("saved", "ZED").mountPoint;
  WriteBytes("saved/Save Config.txt", "old");
  const auto empty = AddCard("empty").mountPoint;
  cards_.cards.back().fileSystem = "exfat";
  cards_.cards.back().free = 0;

  const auto run = Main({"cards"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, both +
                         ": vfat, 31.9 GB, 31.9 GB free, label \"ZED CARD\", holds usercfg.txt "
                         "and Save Config.txt\n" +
                         configuration +
                         ": vfat, 31.9 GB, 31.9 GB free, no label, holds usercfg.txt\n" + saved +
                         ": vfat, 31.9 GB, 31.9 GB free, label \"ZED\", holds Save Config.txt\n" +
                         empty + ": exfat, 31.9 GB, 0 B free, no label, holds neither file\n");
}

// Whatever asks for the cards, none mounted is an error, and nothing is written anywhere.
TEST_F(ZedcfgCards, NoneMountedIsAnError) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"cards"},
        {"write", "--cards"},
        {"write", "--color", "pale", "--cards", "--at", kAt},
        {"default", "--cards"},
        {"show", "--cards"}}) {
    const auto run = Main(arguments);
    EXPECT_EQ(run.status, 1) << arguments.front();
    EXPECT_EQ(run.out, "") << arguments.front();
    EXPECT_EQ(run.err, "zedcfg: no card found\n") << arguments.front();
  }
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
}

TEST_F(ZedcfgCards, WriteCardsWritesEveryCardAndReadsBothFilesBack) {
  const auto first = AddCard("first").mountPoint;
  const auto second = AddCard("second").mountPoint;
  const auto run = Main(Join(Join({"write"}, kOtherChoices), {"--cards", "--at", kAt}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, first + ": " + kOtherCaptions + "; " + kClock + "\n" + second + ": " +
                         kOtherCaptions + "; " + kClock + "\n");
  for (const auto* card : {"first", "second"}) {
    EXPECT_EQ(EntriesIn(card), kBothFiles);
    EXPECT_EQ(ReadBytes(fs::path(card) / "usercfg.txt"), ConfigurationText(kOtherLines, kDateTime));
    EXPECT_EQ(ReadBytes(fs::path(card) / "Save Config.txt"), SavedChoicesText(kOtherLines));
  }
  EXPECT_EQ(cards_.readBack, (std::vector<std::string>{InFolder(first, "usercfg.txt"),
                                                       InFolder(first, "Save Config.txt"),
                                                       InFolder(second, "usercfg.txt"),
                                                       InFolder(second, "Save Config.txt")}));
}

TEST_F(ZedcfgCards, DefaultAndShowTakeTheCardsToo) {
  const auto card = AddCard("card").mountPoint;
  auto run = Main({"default", "--cards", "--at", kAt});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, card + ": default configuration; " + kClock + "\n");
  EXPECT_EQ(ReadBytes("card/usercfg.txt"), DefaultConfigurationText(kDateTime));
  run = Main({"show", "--cards"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, InFolder(card, "usercfg.txt") + ": default configuration; " + kClock + "\n" +
                         InFolder(card, "Save Config.txt") +
                         ": 1080p@30 (default), Super Fine, 50Hz (default), Natural (default), "
                         "Enable (default)\n");
  // show only reads: nothing is read back.
  EXPECT_EQ(cards_.readBack.size(), 2u);
}

struct PlaceCase {
  const char* name;
  std::string folder; // as given, in a working folder that holds the card "card"
  bool warned;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
  *out << row.name;
}

const PlaceCase kPlaceCases[] = {
    {"TopFolder", "card", false},
    {"TopFolderWithASeparator", "card" + kSeparator, false},
    {"TopFolderThroughItsParent", "card" + kSeparator + "DCIM" + kSeparator + "..", false},
    {"Subfolder", "card" + kSeparator + "DCIM", true},
    {"DeeperStill", "card" + kSeparator + "DCIM" + kSeparator + "100ZED", true},
    {"FolderNamedLikeTheCard", "card-copy", false},
    {"NotOnACard", "elsewhere", false},
};

class CardPlaces : public ZedcfgCards, public testing::WithParamInterface<PlaceCase> {};

TEST_P(CardPlaces, AFolderBelowTheTopIsWarnedOfAndWrittenAllTheSame) {
  const auto card = AddCard("card").mountPoint;
  fs::create_directories("card/DCIM/100ZED");
  fs::create_directories("card-copy");
  fs::create_directories("elsewhere");
  const auto& folder = GetParam().folder;
  for (const char* command : {"write", "default"}) {
    const auto run = Main({command, "--at", kAt, folder});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, GetParam().warned
                           ? "zedcfg: warning: " + folder + " is not the top folder of its card " +
                                 card + "; the camera reads the top folder\n"
                           : "");
    EXPECT_TRUE(fs::exists(fs::path(folder) / "usercfg.txt")) << command;
    EXPECT_TRUE(fs::exists(fs::path(folder) / "Save Config.txt")) << command;
  }
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, CardPlaces, testing::ValuesIn(kPlaceCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A card that hands back other bytes than were written fails the command for that file, and
// only that file.
TEST_F(ZedcfgCards, ACardThatHoldsOtherBytesFailsTheCommand) {
  AddCard("card");
  fs::create_directory("good");
  for (const auto* name : {"usercfg.txt", "Save Config.txt"}) {
    for (const char* command : {"write", "default"}) {
      cards_.otherBytes = InFolder("card", name);
      const auto run = Main({command, "--at", kAt, "card", "good"});
      EXPECT_EQ(run.status, 1) << command << " " << name;
      EXPECT_EQ(run.err, "zedcfg: " + InFolder("card", name) +
                             ": the card holds other bytes than were written\n")
          << command;
      EXPECT_NE(run.out.find("good: "), std::string::npos);
      EXPECT_EQ(EntriesIn("good"), kBothFiles);
    }
  }
}

TEST_F(ZedcfgCards, AFileGoneBeforeItIsReadBackIsNamedWithTheSystemsReason) {
  AddCard("card");
  class Vanishing final : public cli::CardSystem {
  public:
    std::vector<cli::Card> MountedCards() override { return {}; }
    std::string ReadFromMedium(const std::string& name) override {
      fs::remove(name);
      return cli::SystemCards().ReadFromMedium(name);
    }
  } vanishing;
  const cli::ScopedCardSystem seam(vanishing);
  const auto run = Main({"default", "--at", kAt, "card"});
  EXPECT_EQ(run.status, 1);
#ifdef _WIN32
  const int noSuchFile = ERROR_FILE_NOT_FOUND;
#else
  const int noSuchFile = ENOENT;
#endif
  EXPECT_EQ(run.err,
            "zedcfg: " +
                rtl::ErrorDisplayText("Cannot open file " + InFolder("card", "usercfg.txt") + ". " +
                                      rtl::SysErrorMessage(noSuchFile)) +
                "\n");
}

// The system's own read past the cache gives the file's bytes, whatever their length against
// the pieces it reads in.
TEST_F(ZedcfgCards, TheSystemsReadFromTheMediumGivesTheFilesBytes) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{60}, std::size_t{4096},
                                 std::size_t{65536}, std::size_t{65537}, std::size_t{200000}}) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at)
      bytes[at] = static_cast<char>(at * 7 + at / 251);
    WriteBytes("file", bytes);
    EXPECT_EQ(cli::SystemCards().ReadFromMedium("file"), bytes) << size;
  }
  EXPECT_THROW(cli::SystemCards().ReadFromMedium("missing"), rtl::EFOpenError);
  fs::create_directory("folder");
  EXPECT_THROW(cli::SystemCards().ReadFromMedium("folder"), rtl::EFOpenError);
}

#ifdef _WIN32

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

using ZedcfgDrives = Zedcfg;

// The test prefix has R:, a drive of removable type labelled "ZED", and S:, a fixed one, both
// folders of the prefix (scripts/lib.sh). The real program, as a user runs it.
TEST_F(ZedcfgDrives, ARemovableDriveIsACardAndAFixedOneIsNot) {
  if (::GetDriveTypeW(L"R:\\") == DRIVE_NO_ROOT_DIR)
    GTEST_SKIP() << "no drive R: here; the test prefix of scripts/test has one";
  ASSERT_EQ(::GetDriveTypeW(L"R:\\"), static_cast<UINT>(DRIVE_REMOVABLE));
  ASSERT_EQ(::GetDriveTypeW(L"S:\\"), static_cast<UINT>(DRIVE_FIXED));
  const std::vector<std::string> written{"R:\\usercfg.txt", "R:\\Save Config.txt"};
  for (const auto& file : written)
    fs::remove(file);

  auto run = Run({"cards"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  std::vector<std::string> onR, onS;
  for (const auto& line : lines) {
    if (line.starts_with("R:\\: "))
      onR.push_back(line);
    if (line.starts_with("S:\\"))
      onS.push_back(line);
  }
  ASSERT_EQ(onR.size(), 1u) << run.out;
  EXPECT_NE(onR[0].find(" free, label \"ZED\", holds neither file"), std::string::npos) << onR[0];
  EXPECT_EQ(onS, std::vector<std::string>{});

  // --cards writes every card: only where R: is the one card, so that no medium of the
  // machine's own is written.
  if (lines.size() == 1) {
    run = Run({"write", "--cards", "--at", kAt});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "R:\\: " + kDefaultCaptions + "; " + kClock + "\n");
    EXPECT_EQ(ReadBytes(written[0]), ConfigurationText(kDefaultLines, kDateTime));
    EXPECT_EQ(ReadBytes(written[1]), SavedChoicesText(kDefaultLines));
    EXPECT_NE(Run({"cards"}).out.find("holds usercfg.txt and Save Config.txt"), std::string::npos);
  }
  for (const auto& file : written)
    fs::remove(file);
}

#else

// One mount of the fixture: a line of mountinfo, and the device behind it as sysfs shows it.
struct MountCase {
  const char* name;
  const char* device;     // major:minor
  const char* sysDevice;  // under /sys/devices, the partition or the whole disk; "" for none
  bool partition;         // sysDevice is a partition of the disk above it
  const char* removable;  // what the disk's "removable" says
  const char* mmcType;    // what an MMC disk's device says of its "type": "SD", "MMC"; "" for none
  const char* fileSystem; //
  const char* mountPoint; // under the fixture's "mnt/"; "" for "/"
  const char* root;       // the folder of the file system mounted there
  const char* labelLink;  // its name in /dev/disk/by-label, as udev escapes it; "" for none
  const char* image;      // the tool that makes the device node a file system image; "" for none
  const char* label;      // as listed
  bool listed;
};

void PrintTo(const MountCase& row, std::ostream* out) {
  *out << row.name;
}

constexpr const char* kUsb = "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host6/target6:0:0/6:0:0:0";

const MountCase kMounts[] = {
    // udev's name comes before the file system's.
    {"UsbReader", "8:17", "usb/block/sdb/sdb1", true, "1\n", "", "vfat", "ZED CARD", "/",
     "ZED\\x20CARD", "mkfs.vfat -F 32 -n OTHER", "ZED CARD", true},
    // Without udev, the label of the file system on the device.
    {"SdSlot", "179:1", "platform/sdhci/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0/mmcblk0p1", true,
     "0\n", "SD", "exfat", "sd", "/", "", "mkfs.exfat -L 'ZED SD'", "ZED SD", true},
    {"CardWithoutPartitions", "8:32", "usb/block/sdc", false, "1\n", "", "vfat", "whole", "/",
     "NO\\x2fNAME", "", "NO/NAME", true},
    {"UnreadableCardWithoutLabelLink", "8:65", "usb/block/sde/sde1", true, "1\n", "", "vfat",
     "unlabelled", "/", "", "", "", true},
    {"FixedDisk", "254:1", "pci0000:00/virtio1/block/vda/vda1", true, "0\n", "", "ext4", "disk",
     "/", "data", "", "", false},
    // A system started from a stick: its disk is none of the cards.
    {"RemovableSystemDisk", "8:49", "usb/block/sdd/sdd1", true, "1\n", "", "ext4", "", "/", "", "",
     "", false},
    {"BootOfTheRemovableSystemDisk", "8:50", "usb/block/sdd/sdd2", true, "1\n", "", "vfat", "boot",
     "/", "", "", "", false},
    {"Tmpfs", "0:30", "", false, "", "", "tmpfs", "tmp", "/", "", "", "", false},
    {"NetworkShare", "0:52", "", false, "", "", "cifs", "share", "/", "", "", "", false},
    {"CardFolderMountedElsewhere", "8:17", "usb/block/sdb/sdb1", true, "1\n", "", "vfat", "bound",
     "/DCIM", "", "", "", false},
    {"CardMountedTwice", "8:17", "usb/block/sdb/sdb1", true, "1\n", "", "vfat", "again", "/", "",
     "", "", false},
    // A built-in eMMC is an MMC device too, but no card.
    {"BuiltInEmmc", "179:8", "platform/sdhci/mmc_host/mmc1/mmc1:0001/block/mmcblk1/mmcblk1p1", true,
     "0\n", "MMC", "ext4", "emmc", "/", "", "", "", false},
};

// "/media/ZED CARD" as mountinfo writes it.
std::string Escaped(const std::string& path) {
  std::string text;
  for (const char c : path)
    text += c == ' ' ? std::string("\\040") : std::string(1, c);
  return text;
}

std::string SysDevice(const MountCase& mount) {
  std::string device = mount.sysDevice;
  if (device.starts_with("usb/"))
    device = kUsb + device.substr(3);
  return device;
}

std::string MountPoint(const fs::path& root, const MountCase& mount) {
  return *mount.mountPoint ? (root / "mnt" / mount.mountPoint).string() : "/";
}

// /proc/self/mountinfo, the block devices of /sys and the label links of /dev under `root`
// for the mounts of kMounts.
void MakeFixture(const fs::path& root) {
  std::string mountinfo;
  int id = 30;
  for (const auto& mount : kMounts) {
    const auto point = MountPoint(root, mount);
    if (point != "/")
      fs::create_directories(point);
    ++id;
    mountinfo += std::to_string(id) + " 1 " + mount.device + " " + Escaped(mount.root) + " " +
                 Escaped(point) + " rw,nosuid,relatime shared:" + std::to_string(id) + " - " +
                 mount.fileSystem + " /dev/x rw\n";
    if (!*mount.sysDevice)
      continue;
    const fs::path device = root / "sys/devices" / SysDevice(mount);
    fs::create_directories(device);
    const fs::path disk = mount.partition ? device.parent_path() : device;
    if (mount.partition)
      WriteBytes(device / "partition", "1\n");
    WriteBytes(disk / "removable", mount.removable);
    if (*mount.mmcType) {
      // sysfs's "device" of an MMC disk is the card's folder, two above it.
      if (!fs::exists(disk / "device"))
        fs::create_directory_symlink("../..", disk / "device");
      WriteBytes(disk / "device/type", std::string(mount.mmcType) + "\n");
    }
    const fs::path link = root / "sys/dev/block" / mount.device;
    fs::create_directories(link.parent_path());
    if (!fs::is_symlink(link))
      fs::create_directory_symlink("../../devices/" + SysDevice(mount), link);
    if (*mount.labelLink) {
      fs::create_directories(root / "dev/disk/by-label");
      fs::create_symlink("../../" + device.filename().string(),
                         root / "dev/disk/by-label" / mount.labelLink);
    }
    if (*mount.image) {
      const fs::path node = root / "dev" / device.filename();
      WriteBytes(node, "");
      fs::resize_file(node, 40 << 20);
      const std::string command = std::string(mount.image) + " '" + node.string() + "'";
      ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
    }
  }
  fs::create_directories(root / "proc/self");
  WriteBytes(root / "proc/self/mountinfo", mountinfo);
}

// The system's cards, as a Linux system whose /proc, /sys and /dev are the fixture's shows them.
class FixtureCards final : public cli::CardSystem {
public:
  explicit FixtureCards(std::string root) : root_(std::move(root)) {}
  std::vector<cli::Card> MountedCards() override { return cli::LinuxCards(root_); }
  std::string ReadFromMedium(const std::string& name) override {
    return cli::SystemCards().ReadFromMedium(name);
  }

private:
  std::string root_;
};

class LinuxMounts : public Zedcfg, public testing::WithParamInterface<MountCase> {
protected:
  void SetUp() override {
    root_ = fs::canonical(folder_.Path()) / "root";
    MakeFixture(root_);
    found_ = cli::LinuxCards(root_.string() + "/");
  }

  fs::path root_;
  std::vector<cli::Card> found_;
};

TEST_P(LinuxMounts, AreCardsOnlyOnRemovableMedia) {
  const auto& mount = GetParam();
  const auto point = MountPoint(root_, mount);
  std::vector<cli::Card> found;
  for (const auto& card : found_)
    if (card.mountPoint == point)
      found.push_back(card);
  if (!mount.listed) {
    // A card mounted again is listed once, where it was first mounted.
    EXPECT_EQ(found.size(), 0u) << point;
    return;
  }
  ASSERT_EQ(found.size(), 1u) << point;
  EXPECT_EQ(found[0].fileSystem, mount.fileSystem);
  EXPECT_EQ(found[0].label, mount.label);
  EXPECT_GT(found[0].size, 0u);
  EXPECT_LE(found[0].free, found[0].size);
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, LinuxMounts, testing::ValuesIn(kMounts),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LinuxMounts, ComeInTheOrderOfTheMountTable) {
  std::vector<std::string> points;
  for (const auto& card : found_)
    points.push_back(card.mountPoint);
  EXPECT_EQ(points, (std::vector<std::string>{
                        (root_ / "mnt/ZED CARD").string(), (root_ / "mnt/sd").string(),
                        (root_ / "mnt/whole").string(), (root_ / "mnt/unlabelled").string()}));
}

// The whole road, from the fixture's mount table to the cards written.
TEST_F(LinuxMounts, AreWhatWriteCardsWrites) {
  FixtureCards fixture(root_.string() + "/");
  const cli::ScopedCardSystem seam(fixture);
  KeptStreams streams;
  ASSERT_EQ(cli::Main({"write", "--cards", "--at", kAt}, streams), 0) << streams.err;
  EXPECT_EQ(streams.err, "");
  for (const auto* card : {"ZED CARD", "sd", "whole", "unlabelled"})
    EXPECT_EQ(ReadBytes(root_ / "mnt" / card / "usercfg.txt"),
              ConfigurationText(kDefaultLines, kDateTime))
        << card;
  for (const auto* other : {"disk", "boot", "tmp", "share", "bound", "again", "emmc"})
    EXPECT_EQ(EntriesIn(root_ / "mnt" / other), std::vector<std::string>{}) << other;

  KeptStreams listing;
  ASSERT_EQ(cli::Main({"cards"}, listing), 0);
  const std::string zedCard = (root_ / "mnt/ZED CARD").string();
  EXPECT_EQ(listing.out.substr(0, listing.out.find('\n')).substr(0, zedCard.size() + 7),
            zedCard + ": vfat,");
  EXPECT_NE(listing.out.find(" free, label \"ZED CARD\", holds usercfg.txt and Save Config.txt\n"),
            std::string::npos)
      << listing.out;
}

// What a write asks of every folder, from the mounts that can hold it alone, is what the whole
// list of cards says: for the top and a folder below it of every mount of the fixture, and the
// system's root.
TEST_F(LinuxMounts, HoldAFolderAsTheWholeListSaysFromItsOwnMountsAlone) {
  const auto all = cli::LinuxCards(root_.string() + "/");
  std::vector<std::string> folders = {"/", "/usr"};
  for (const auto& mount : kMounts) {
    const auto point = MountPoint(root_, mount);
    fs::create_directories(fs::path(point) / "DCIM");
    folders.push_back(point);
    folders.push_back(point + "/DCIM");
  }
  int onCards = 0;
  for (const auto& folder : folders) {
    const auto expected = cli::CardHolding(folder, all);
    const auto found = cli::ResolvedCardHolding(
        folder, cli::LinuxCardsHolding(root_.string() + "/", cli::ResolvedFolder(folder)));
    ASSERT_EQ(found.has_value(), expected.has_value()) << folder;
    if (!found)
      continue;
    ++onCards;
    EXPECT_EQ(found->card.mountPoint, expected->card.mountPoint) << folder;
    EXPECT_EQ(found->top, expected->top) << folder;
  }
  // The four cards, each at its top and below it.
  EXPECT_EQ(onCards, 8);
}

TEST(LinuxMountTable, UnescapesItsOctalEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {"/media/card", "/media/card"},
      {"/media/ZED\\040CARD", "/media/ZED CARD"},
      {"/media/a\\011b\\012c", "/media/a\tb\nc"},
      {"/media/back\\134slash", "/media/back\\slash"},
      {"/media/not\\08", "/media/not\\08"},
      {"/media/end\\04", "/media/end\\04"},
      // The kernel writes no other escape: these are names of their own.
      {"/media/\\101", "/media/\\101"},
      {"/media/\\015x", "/media/\\015x"},
  };
  for (const auto& [field, path] : cases)
    EXPECT_EQ(cli::UnescapedMountField(field), path) << field;
}

// A tree of /proc, /sys and /dev whose mounts are USB cards at the given mount points (as the
// kernel writes them into mountinfo) with the given udev label links, each a folder of its own.
struct HostileCard {
  std::string mountPoint; // below the tree's "mnt/"
  std::string labelLink;  // as udev names the link
};

void MakeCardTree(const fs::path& root, const std::vector<HostileCard>& cards) {
  std::string mountinfo = "20 1 254:1 / / rw - ext4 /dev/vda1 rw\n";
  for (std::size_t card = 0; card < cards.size(); ++card) {
    const std::string name = "sd" + std::string(1, static_cast<char>('b' + card));
    const std::string device = "8:" + std::to_string(16 * (card + 1));
    const fs::path disk = root / "sys/devices/usb" / name;
    fs::create_directories(disk);
    WriteBytes(disk / "removable", "1\n");
    fs::create_directories(root / "sys/dev/block");
    fs::create_directory_symlink("../../devices/usb/" + name, root / "sys/dev/block" / device);
    fs::create_directories(root / "dev/disk/by-label");
    fs::create_symlink("../../" + name, root / "dev/disk/by-label" / cards[card].labelLink);
    const fs::path point = root / "mnt" / cards[card].mountPoint;
    fs::create_directories(point);
    std::string escaped;
    for (const char c : point.string())
      escaped += c == ' ' ? "\\040"
                 : c == '\t' ? "\\011"
                 : c == '\n' ? "\\012"
                 : c == '\\' ? "\\134"
                             : std::string(1, c);
    mountinfo += std::to_string(30 + card) + " 20 " + device + " / " + escaped +
                 " rw,relatime shared:1 - vfat /dev/" + name + " rw\n";
  }
  fs::create_directories(root / "proc/self");
  WriteBytes(root / "proc/self/mountinfo", mountinfo);
}

// Each byte that the kernel leaves raw in a mount point is part of it: the card is listed and
// written at its own path, and the folder whose name is the path cut there gets nothing.
TEST_F(Zedcfg, AMountPointIsThePathTheKernelGave) {
  for (const std::string raw : {"\r", "\v", "\f", "\x1b", "\xff", "\t", "\n", "\\"}) {
    SCOPED_TRACE(testing::PrintToString(raw));
    const fs::path root = fs::canonical(folder_.Path()) / ("root" + std::to_string(raw[0] & 0xff));
    MakeCardTree(root, {{"card" + raw + " x", "ZED"}});
    fs::create_directories(root / "mnt/card");
    FixtureCards fixture(root.string() + "/");
    const cli::ScopedCardSystem seam(fixture);
    const auto cards = fixture.MountedCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].mountPoint, (root / "mnt" / ("card" + raw + " x")).string());
    KeptStreams streams;
    ASSERT_EQ(cli::Main({"write", "--cards", "--at", kAt}, streams), 0) << streams.err;
    EXPECT_EQ(EntriesIn(root / "mnt" / ("card" + raw + " x")), kBothFiles);
    EXPECT_EQ(EntriesIn(root / "mnt/card"), std::vector<std::string>{});
  }
}

// Labels as udev names them ("\x1b" is ESC), and mount points: nothing of them steers the
// terminal or starts a line, on either stream, and a label in any script shows as itself.
TEST_F(Zedcfg, NoCardsNameReachesTheTerminalRaw) {
  const fs::path root = fs::canonical(folder_.Path()) / "root";
  MakeCardTree(root, {{"title", "\\x1b]0;PW\\x07\\x1b[2J"},
                      {"csi", "\\xc2\\x9b2J"},
                      {"bidi", "txt\\xe2\\x80\\xaegpj.exe"},
                      {"isolate", "\\xe2\\x81\\xa6x"},
                      {"fake\nline: vfat", "line\\x0abreak"},
                      {"cr\rover", "del\\x7f"},
                      {"emoji", "ZED\\x20\\xf0\\x9f\\x93\\xb7"}});
  FixtureCards fixture(root.string() + "/");
  const cli::ScopedCardSystem seam(fixture);
  KeptStreams listing;
  ASSERT_EQ(cli::Main({"cards"}, listing), 0) << listing.err;
  KeptStreams written;
  // A folder of the card below its top: the warning names the card's mount point.
  fs::create_directory(root / "mnt/fake\nline: vfat/sub");
  EXPECT_EQ(cli::Main({"write", "--at", kAt, (root / "mnt/fake\nline: vfat/sub").string(),
                       (root / "mnt/cr\rover/missing\x1b[2J").string()},
                      written),
            1);
  for (const auto& [stream, text] : {std::pair{"cards", listing.out},
                                     {"cards' errors", listing.err},
                                     {"write", written.out},
                                     {"write's errors", written.err}}) {
    SCOPED_TRACE(stream);
    for (const std::string bad :
         {"\x1b", "\x07", "\r", "\x7f", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa6"})
      EXPECT_EQ(text.find(bad), std::string::npos) << testing::PrintToString(bad) << " in " << text;
  }
  EXPECT_EQ(std::count(listing.out.begin(), listing.out.end(), '\n'), 7) << listing.out;
  EXPECT_NE(listing.out.find("label \"\\x1B]0;PW\\x07\\x1B[2J\""), std::string::npos)
      << listing.out;
  EXPECT_NE(listing.out.find("fake\\x0Aline: vfat: vfat,"), std::string::npos) << listing.out;
  EXPECT_NE(listing.out.find("label \"ZED \xf0\x9f\x93\xb7\""), std::string::npos) << listing.out;
  EXPECT_EQ(std::count(written.err.begin(), written.err.end(), '\n'), 2) << written.err;
}

#endif

} // namespace
} // namespace cli_tests
