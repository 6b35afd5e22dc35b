#include "cli/Cards.h"

#include <cctype>
#include <string_view>

#include "settings/FolderPath.h"

namespace cli {

namespace {

CardSystem* current = nullptr;

// "E:\" and "/media/card/" as "E:" and "/media/card", the top folder "/" as "".
std::string_view WithoutTrailingSeparators(std::string_view path) {
  while (!path.empty() && settings::IsPathSeparator(path.back()))
    path.remove_suffix(1);
  return path;
}

// Drive letters and the names of FAT and exFAT take either case on Windows.
bool SameName(std::string_view a, std::string_view b) {
#ifdef _WIN32
  if (a.size() != b.size())
    return false;
  for (std::size_t at = 0; at < a.size(); ++at)
    if (std::tolower(static_cast<unsigned char>(a[at])) !=
            std::tolower(static_cast<unsigned char>(b[at])) &&
        !(settings::IsPathSeparator(a[at]) && settings::IsPathSeparator(b[at])))
      return false;
  return true;
#else
  return a == b;
#endif
}

} // namespace

CardSystem& CurrentCards() {
  return current ? *current : SystemCards();
}

ScopedCardSystem::ScopedCardSystem(CardSystem& cards) : previous_(current) {
  current = &cards;
}

ScopedCardSystem::~ScopedCardSystem() {
  current = previous_;
}

std::optional<CardPlace> CardSystem::PlaceOf(const std::string& folder) {
  return CardHolding(folder, MountedCards());
}

std::optional<bool> PlaceOnMount(std::string_view resolvedFolder, std::string_view mountPoint) {
  const std::string_view path = WithoutTrailingSeparators(resolvedFolder);
  const std::string_view mount = WithoutTrailingSeparators(mountPoint);
  if (SameName(path, mount))
    return true;
  if (path.size() > mount.size() && settings::IsPathSeparator(path[mount.size()]) &&
      SameName(path.substr(0, mount.size()), mount))
    return false;
  return std::nullopt;
}

std::optional<CardPlace> CardHolding(const std::string& folder, const std::vector<Card>& cards) {
  const std::string resolved = ResolvedFolder(folder);
  if (resolved.empty())
    return std::nullopt;
  return ResolvedCardHolding(resolved, cards);
}

std::optional<CardPlace> ResolvedCardHolding(std::string_view resolvedFolder,
                                             const std::vector<Card>& cards) {
  std::optional<CardPlace> place;
  std::size_t longest = 0;
  for (const auto& card : cards) {
    const std::size_t length = WithoutTrailingSeparators(card.mountPoint).size();
    if (place && length <= longest)
      continue;
    if (const auto top = PlaceOnMount(resolvedFolder, card.mountPoint)) {
      place = CardPlace{card, *top};
      longest = length;
    }
  }
  return place;
}

} // namespace cli
