/*
 * Checks how a folder and a file name are joined into one path, with Windows and the other systems
 * expecting different separators.
 */
#include "settings/FolderPath.h"

#include <gtest/gtest.h>

namespace {

// The folder is kept as it was given; the separator added is the system's own.
TEST(PathInFolder, AddsTheSystemsSeparatorOnlyWhereNoneEndsTheFolder) {
  // An empty folder gives the bare name; a separator here would point to the root.
  EXPECT_EQ(settings::PathInFolder("", "usercfg.txt"), "usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("card/", "usercfg.txt"), "card/usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("/", "Save Config.txt"), "/Save Config.txt");
#ifdef _WIN32
  EXPECT_EQ(settings::PathInFolder("card", "usercfg.txt"), "card\\usercfg.txt");
  EXPECT_EQ(settings::PathInFolder(".", "usercfg.txt"), ".\\usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("E:\\", "usercfg.txt"), "E:\\usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("Z:\\cards\\A", "usercfg.txt"), "Z:\\cards\\A\\usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("Z:/cards/A", "usercfg.txt"), "Z:/cards/A\\usercfg.txt");
#else
  EXPECT_EQ(settings::PathInFolder("card", "usercfg.txt"), "card/usercfg.txt");
  EXPECT_EQ(settings::PathInFolder(".", "usercfg.txt"), "./usercfg.txt");
  // Outside Windows a backslash is an ordinary character of a name, so it does not count as a
  // final separator.
  EXPECT_EQ(settings::PathInFolder("odd\\", "usercfg.txt"), "odd\\/usercfg.txt");
#endif
}

} // namespace
