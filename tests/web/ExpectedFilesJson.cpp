// Writes the files that the native tests expect, as JSON for the page's tests: for each of the
// 48 choice sets (as the page's digits, in the model's group order) and for "Default setting",
// usercfg.txt and Save Config.txt, with kDateTime where the clock's 19 characters go.
#include <cstdio>
#include <string>
#include <string_view>

#include "settings/CameraSettings.h"
#include "support/ExpectedFiles.h"
#include "web/core/Json.h"

namespace {

constexpr std::string_view kDateTime = "yyyy/mm/dd-hh:nn:ss";

std::string Files(const std::string& configuration, const std::string& savedChoices) {
  return "{\"usercfg.txt\":" + web::JsonString(configuration) +
         ",\"Save Config.txt\":" + web::JsonString(savedChoices) + "}";
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: web_expected_files OUTPUT\n", stderr);
    return 2;
  }
  using settings::Group;
  std::string json = "{\"dateTime\":" + web::JsonString(kDateTime) + ",\"sets\":[";
  bool first = true;
  for (const auto& choices : settings::AllChoiceSets()) {
    std::string digits;
    for (const auto option : choices.option)
      digits += static_cast<char>('0' + option);
    const testing_support::OptionLines lines{
        settings::OptionLine(Group::VideoSize, choices[Group::VideoSize]),
        settings::OptionLine(Group::VideoQuality, choices[Group::VideoQuality]),
        settings::OptionLine(Group::Color, choices[Group::Color]),
        settings::OptionLine(Group::Flicker, choices[Group::Flicker]),
        settings::OptionLine(Group::TimeStamp, choices[Group::TimeStamp])};
    json += (first ? "" : ",") + std::string("{\"choices\":") + web::JsonString(digits) +
            ",\"files\":" +
            Files(testing_support::ConfigurationText(lines, kDateTime),
                  testing_support::SavedChoicesText(lines)) +
            "}";
    first = false;
  }
  json += "],\"default\":" +
          Files(testing_support::DefaultConfigurationText(kDateTime),
                testing_support::DefaultSavedChoicesText()) +
          "}\n";
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out || std::fputs(json.c_str(), out) < 0 || std::fclose(out) != 0) {
    std::fprintf(stderr, "web_expected_files: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
