#include "cli/CardLine.h"

#include <array>
#include <cstdio>

#include "rtl/File.h"
#include "settings/ConfigurationFiles.h"
#include "settings/FolderPath.h"

namespace cli {

namespace {

bool Holds(const Card& card, std::string_view name) {
  return rtl::FileExists(settings::PathInFolder(card.mountPoint, name));
}

std::string FilesText(const Card& card) {
  const bool configuration = Holds(card, settings::kConfigurationFileName);
  const bool savedChoices = Holds(card, settings::kSavedChoicesFileName);
  if (configuration && savedChoices)
    return "holds " + std::string(settings::kConfigurationFileName) + " and " +
           std::string(settings::kSavedChoicesFileName);
  if (configuration)
    return "holds " + std::string(settings::kConfigurationFileName);
  if (savedChoices)
    return "holds " + std::string(settings::kSavedChoicesFileName);
  return "holds neither file";
}

} // namespace

std::string SizeText(std::uint64_t bytes) {
  if (bytes < 1000)
    return std::to_string(bytes) + " B";
  constexpr std::array<const char*, 6> kUnits = {"kB", "MB", "GB", "TB", "PB", "EB"};
  double value = static_cast<double>(bytes) / 1000;
  std::size_t unit = 0;
  // 999.96 kB would print as "1000.0 kB".
  while (value >= 999.95 && unit + 1 < kUnits.size()) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  return text;
}

std::string CardLine(const Card& card) {
  return card.mountPoint + ": " + card.fileSystem + ", " + SizeText(card.size) + ", " +
         SizeText(card.free) + " free, " +
         (card.label.empty() ? std::string("no label") : "label \"" + card.label + "\"") + ", " +
         FilesText(card);
}

} // namespace cli
