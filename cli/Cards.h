#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A mounted file system on removable media: what the camera's card is when it sits in a reader.
struct Card {
  std::string mountPoint; // as the system names the folder, "/media/ann/ZED" or "E:\"
  std::string fileSystem; // "vfat", "exfat"; on Windows "FAT32", "exFAT"
  std::uint64_t size = 0; // bytes
  std::uint64_t free = 0; // bytes a user may still write
  std::string label;      // empty when the card has none or it cannot be found
};

// Where a folder lies on a card.
struct CardPlace {
  Card card;
  bool top = false;
};

// The cards as the system shows them: which are mounted, and what a card holds.
class CardSystem {
public:
  virtual ~CardSystem() = default;
  // In the system's order; none when none is mounted.
  virtual std::vector<Card> MountedCards() = 0;
  // The card that holds `folder`, as CardHolding finds it among MountedCards(). A write asks
  // this of every folder: a system may look at the mounts that can hold the folder alone, and
  // leave out what a place needs not (the card's label, size and free space).
  virtual std::optional<CardPlace> PlaceOf(const std::string& folder);
  // The bytes of the file `name` as its medium holds them, read past the system's cache.
  // Throws EFOpenError "Cannot open file <name>" or EReadError "Cannot read file <name>".
  virtual std::string ReadFromMedium(const std::string& name) = 0;
};

CardSystem& SystemCards();
// The system's, unless a test has put another in place.
CardSystem& CurrentCards();

// Test seam: the program sees the cards of `cards` while it lives.
class ScopedCardSystem {
public:
  explicit ScopedCardSystem(CardSystem& cards);
  ~ScopedCardSystem();
  ScopedCardSystem(const ScopedCardSystem&) = delete;
  ScopedCardSystem& operator=(const ScopedCardSystem&) = delete;

private:
  CardSystem* previous_;
};

// The folder as the system resolves it: absolute, its links followed (on Windows its full
// path); empty when it cannot be resolved.
std::string ResolvedFolder(const std::string& folder);

// The card that holds `folder`, if any: the one whose mount point is the longest that the
// resolved folder lies in. `top` tells whether the folder is the card's top folder.
std::optional<CardPlace> CardHolding(const std::string& folder, const std::vector<Card>& cards);
// The same for a folder resolved already.
std::optional<CardPlace> ResolvedCardHolding(std::string_view resolvedFolder,
                                             const std::vector<Card>& cards);
// Whether the resolved folder lies on the mount point: nothing when not, else whether it is
// its top folder.
std::optional<bool> PlaceOnMount(std::string_view resolvedFolder, std::string_view mountPoint);

} // namespace cli
