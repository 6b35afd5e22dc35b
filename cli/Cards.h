#pragma once
#include <cstdint>
#include <optional>
#include <string>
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

// The cards as the system shows them: which are mounted, and what a card holds.
class CardSystem {
public:
  virtual ~CardSystem() = default;
  // In the system's order; none when none is mounted.
  virtual std::vector<Card> MountedCards() = 0;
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
struct CardPlace {
  Card card;
  bool top = false;
};
std::optional<CardPlace> CardHolding(const std::string& folder, const std::vector<Card>& cards);

} // namespace cli
