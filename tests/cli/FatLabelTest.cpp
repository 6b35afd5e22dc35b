// The label of a card read from its file system, as on a system without udev: images made by
// the file systems' own tools, and the places that another system may have left a label in.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/linux/FatLabel.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

struct LabelCase {
  const char* name;
  const char* make; // the tool's command line; "IMAGE" stands for the image
  const char* label;
};

void PrintTo(const LabelCase& row, std::ostream* out) {
  *out << row.name;
}

const LabelCase kLabelCases[] = {
    {"Fat32", "mkfs.vfat -F 32 -n 'ZED CARD' IMAGE", "ZED CARD"},
    {"Fat16", "mkfs.vfat -F 16 -n ZED16 IMAGE", "ZED16"},
    {"Fat12", "mkfs.vfat -F 12 -n ZED12 IMAGE", "ZED12"},
    {"FatWithoutLabel", "mkfs.vfat -F 32 IMAGE", ""},
    {"FatRelabelled", "mkfs.vfat -F 16 -n OLD IMAGE && fatlabel IMAGE NEW", "NEW"},
    {"Exfat", "mkfs.exfat -L 'Zed Kärte' IMAGE", "Zed Kärte"},
    // UTF-16's pair of surrogates, as one character.
    {"ExfatEmoji", "mkfs.exfat -L 'ZED \xf0\x9f\x93\xb7' IMAGE", "ZED \xf0\x9f\x93\xb7"},
    {"ExfatWithoutLabel", "mkfs.exfat IMAGE", ""},
    {"NoFileSystem", "true", ""},
};

class FatLabels : public testing::TestWithParam<LabelCase> {
protected:
  // An image of 40 MiB, FAT32's least, as a sparse file.
  std::string MakeImage(const std::string& make) {
    WriteBytes("card.img", "");
    fs::resize_file("card.img", 40 << 20);
    std::string command = make;
    for (std::size_t at; (at = command.find("IMAGE")) != std::string::npos;)
      command.replace(at, 5, "card.img");
    EXPECT_EQ(std::system(("(" + command + ") >/dev/null 2>&1").c_str()), 0) << command;
    return "card.img";
  }

  testing_support::TempFolder folder_;
};

TEST_P(FatLabels, AreReadFromTheFileSystem) {
  EXPECT_EQ(cli::FatLabel(MakeImage(GetParam().make)), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, FatLabels, testing::ValuesIn(kLabelCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Windows names a card in its top folder only; the boot sector's copy stands in where the top
// folder has none.
TEST_F(FatLabels, TheTopFoldersLabelComesBeforeTheBootSectors) {
  const auto image = MakeImage("mkfs.vfat -F 16 -n BOOTSECTOR IMAGE");
  std::string bytes = ReadBytes(image);
  const auto boot = bytes.find("BOOTSECTOR ");
  const auto entry = bytes.find("BOOTSECTOR ", boot + 1);
  ASSERT_EQ(boot, 43u);
  ASSERT_NE(entry, std::string::npos);
  bytes.replace(entry, 11, "TOPFOLDER  ");
  WriteBytes(image, bytes);
  EXPECT_EQ(cli::FatLabel(image), "TOPFOLDER");
  bytes[entry] = static_cast<char>(0xe5); // the entry deleted
  WriteBytes(image, bytes);
  EXPECT_EQ(cli::FatLabel(image), "BOOTSECTOR");
}

TEST_F(FatLabels, ADeviceThatCannotBeReadHasNone) {
  EXPECT_EQ(cli::FatLabel("missing"), "");
  fs::create_directory("folder");
  EXPECT_EQ(cli::FatLabel("folder"), "");
}

} // namespace
} // namespace cli_tests
