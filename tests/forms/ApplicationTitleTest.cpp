// The title rule as the program applies it, in the system's ANSI code page.
#include "forms/ApplicationTitle.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct TitleCase {
  const char* path;
  const char* title;
  bool codePage1252 = false;
};

const TitleCase kTitles[] = {
    {"C:\\Program Files\\ZavOrero.exe", "Zavorero"},
    {"Cam.Setup.exe", "Cam"},
    {"SETUP.EXE", "Setup"},
    {"z:/tmp/zedSetup.exe", "zedsetup"},
    {"C:ZED.EXE", "Zed"},
    {"C:\\tools.v2\\ZED", "Zed"}, // a dot in a folder's name cuts nothing
    {"noext", "noext"},
    {"Z.exe", "Z"},
    {"", ""},
    // Beyond ASCII the code page decides: "KÄSE" gives "Käse", "ÄRGER" "Ärger".
    {"K\xC4SE.exe", "K\xE4se", true},
    {"\xC4RGER.exe", "\xC4rger", true},
};

TEST(TitleFromFileName, CutsTheNameAndLowersAllButItsFirstCharacter) {
  for (const auto& c : kTitles) {
    if (c.codePage1252 && ::GetACP() != 1252)
      continue;
    EXPECT_EQ(forms::TitleFromFileName(c.path), c.title) << c.path;
  }
}

} // namespace
