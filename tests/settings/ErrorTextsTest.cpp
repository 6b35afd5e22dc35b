// The errors said in the owner's language keep what the system said: the file or zone they are
// about and the reason, where there is one; English keeps the system's own words.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/FileErrors.h"
#include "rtl/SysError.h"
#include "settings/ErrorTexts.h"
#include "texts/Catalog.h"
#include "texts/LanguageData.h"

namespace settings_tests {
namespace {

struct Case {
  std::string name;
  std::function<void()> raise;
  std::string english;
  std::string german;
};

// A case is shown by its name: gtest would otherwise print the bytes of the function object.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The codes differ between the systems; access denied is one that each names and the German
// catalog words.
const int kDenied = rtl::AccessDeniedErrorCode();
// English shows the system's text as an error is shown, closed by one period.
const auto kEnglish = [](const std::string& whatFailed) {
  return rtl::ErrorDisplayText(whatFailed + ". " + rtl::SysErrorMessage(kDenied));
};

std::vector<Case> Cases() {
  return {
      {"OpenWithTheBrowsersReason", [] { throw rtl::OpenError("usercfg.txt", "NotReadableError"); },
       "Cannot open file usercfg.txt. NotReadableError.",
       "Datei usercfg.txt kann nicht geöffnet werden. NotReadableError."},
      {"OpenWithAReasonThatHasItsFullStop",
       [] { throw rtl::OpenError("usercfg.txt", "The file could not be read."); },
       "Cannot open file usercfg.txt. The file could not be read.",
       "Datei usercfg.txt kann nicht geöffnet werden. The file could not be read."},
      {"OpenWithTheSystemsReason", [] { throw rtl::OpenError("/dev/sdb1", kDenied); },
       kEnglish("Cannot open file /dev/sdb1"),
       "Datei /dev/sdb1 kann nicht geöffnet werden. Zugriff verweigert."},
      {"OpenWithoutReason", [] { throw rtl::OpenError("usercfg.txt"); },
       "Cannot open file usercfg.txt.", "Datei usercfg.txt kann nicht geöffnet werden."},
      {"ReadWithTheSystemsReason", [] { throw rtl::ReadError("/dev/sdb1", kDenied); },
       kEnglish("Cannot read file /dev/sdb1"),
       "Datei /dev/sdb1 kann nicht gelesen werden. Zugriff verweigert."},
      {"NamedZone", [] { throw rtl::EZoneError("Asia/Kathmandu", kDenied); },
       kEnglish("Cannot read the time zone Asia/Kathmandu"),
       "Die Zeitzone Asia/Kathmandu kann nicht gelesen werden. Zugriff verweigert."},
      {"ComputersZoneWithoutReason", [] { throw rtl::EZoneError("", 0); },
       "Cannot read the time zone of this computer.",
       "Die Zeitzone dieses Computers kann nicht gelesen werden."},
  };
}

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
  EXPECT_EQ(german, c.german);
}

INSTANTIATE_TEST_SUITE_P(Each, ErrorTexts, testing::ValuesIn(Cases()),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace settings_tests
