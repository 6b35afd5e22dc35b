// The temporary files that a write which never ended (a killed zedcfg, a power cut) left in a
// folder: show names them, the next write or default removes them, and nothing else.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

using ZedcfgLeftFiles = Zedcfg;

// Ours, and what only looks like ours: other digits, other case, a folder of that name.
void MakeCardWithLeftFiles() {
  fs::create_directory("card");
  WriteBytes("card/~zed0123abcd.tmp", "Video");
  WriteBytes("card/~zedfedcba98.tmp", "");
  WriteBytes("card/~zed4567ABCD.tmp", "someone's");
  WriteBytes("card/~zed0123abc.tmp", "someone's");
  WriteBytes("card/~zed0123abcd.tmp.bak", "someone's");
  fs::create_directory("card/~zed76543210.tmp");
}

const std::vector<std::string> kNotOurs{"~zed4567ABCD.tmp", "~zed0123abc.tmp",
                                        "~zed0123abcd.tmp.bak", "~zed76543210.tmp"};

TEST_F(ZedcfgLeftFiles, AreNamedByShow) {
  MakeCardWithLeftFiles();
  const auto run = Run({"show", "card"});
  for (const auto* name : {"~zed0123abcd.tmp", "~zedfedcba98.tmp"})
    EXPECT_NE(run.out.find(InFolder("card", name) +
                           ": left by a write that did not end; the next write or default here "
                           "removes it\n"),
              std::string::npos)
        << run.out;
  for (const auto& name : kNotOurs)
    EXPECT_EQ(run.out.find(name), std::string::npos) << run.out;
  EXPECT_EQ(EntriesIn("card").size(), 6u);
}

TEST_F(ZedcfgLeftFiles, AreRemovedByTheNextWriteOrDefault) {
  for (const auto* command : {"write", "default"}) {
    SCOPED_TRACE(command);
    MakeCardWithLeftFiles();
    const auto run = Run({command, "--at", kAt, "card"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> expected = kNotOurs;
    expected.insert(expected.end(), kBothFiles.begin(), kBothFiles.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntriesIn("card"), expected);
    EXPECT_EQ(Run({"show", "card"}).out.find("left by a write"), std::string::npos);
    fs::remove_all("card");
  }
}

} // namespace
} // namespace cli_tests
