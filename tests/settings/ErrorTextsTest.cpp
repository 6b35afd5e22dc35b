// The errors said in the owner's language keep what the system said: the file or zone they are
// about and the reason, where there is one; English keeps the system's own words.
#include <cerrno>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/File.h"
#include "settings/ErrorTexts.h"
#include "texts/Catalog.h"
#include "texts/LanguageData.h"

namespace settings_tests {
namespace {

struct Case {
  const char* name;
  std::function<void()> raise;
  const char* english;
  const char* german;
};

const Case kCases[] = {
    {"OpenWithTheBrowsersReason", [] { throw rtl::OpenError("usercfg.txt", "NotReadableError"); },
     "Cannot open file usercfg.txt. NotReadableError.",
     "Datei usercfg.txt kann nicht geöffnet werden. NotReadableError."},
    {"OpenWithTheSystemsReason", [] { throw rtl::OpenError("/dev/sdb1", ENOENT); },
     "Cannot open file /dev/sdb1. No such file or directory.",
     "Datei /dev/sdb1 kann nicht geöffnet werden. Datei oder Ordner nicht gefunden."},
    {"OpenWithoutReason", [] { throw rtl::OpenError("usercfg.txt"); },
     "Cannot open file usercfg.txt.", "Datei usercfg.txt kann nicht geöffnet werden."},
    {"ReadWithTheSystemsReason", [] { throw rtl::ReadError("/dev/sdb1", EIO); },
     "Cannot read file /dev/sdb1. Input/output error.",
     "Datei /dev/sdb1 kann nicht gelesen werden. Ein-/Ausgabefehler."},
    {"NamedZone", [] { throw rtl::EZoneError("Asia/Kathmandu", EOVERFLOW); },
     "Cannot read the time zone Asia/Kathmandu. Value too large for defined data type.", nullptr},
    {"ComputersZoneWithoutReason", [] { throw rtl::EZoneError("", 0); },
     "Cannot read the time zone of this computer.",
     "Die Zeitzone dieses Computers kann nicht gelesen werden."},
};

class ErrorTexts : public testing::TestWithParam<Case> {};

TEST_P(ErrorTexts, KeepTheSubjectAndTheReason) {
  const auto& c = GetParam();
  // Thrown and caught as the front-ends catch them: by reference to the root, not sliced.
  std::string english, german;
  try {
    c.raise();
  } catch (const rtl::Exception& error) {
    english = settings::ErrorText(error, texts::Catalog::Embedded(texts::English()));
    german = settings::ErrorText(error, texts::Catalog::Embedded(*texts::FindLanguage("de")));
  }
  EXPECT_EQ(english, c.english);
  if (c.german)
    EXPECT_EQ(german, c.german);
  else
    EXPECT_EQ(german.rfind("Die Zeitzone Asia/Kathmandu kann nicht gelesen werden. ", 0), 0u)
        << german;
}

INSTANTIATE_TEST_SUITE_P(Each, ErrorTexts, testing::ValuesIn(kCases),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace settings_tests
