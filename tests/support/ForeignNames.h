#pragma once
#include <ostream>
#include <string>

namespace testing_support {

// A folder name that an 8-bit code page of Windows cannot hold, or holds in other bytes than
// UTF-8 has, for the tables of tests that write into such folders.
struct ForeignName {
  const char* name;
  std::string folder; // UTF-8
};

inline void PrintTo(const ForeignName& row, std::ostream* out) {
  *out << row.name;
}

inline const ForeignName kLatinName{"Latin", "K\xC3\xA4se"};
inline const ForeignName kPolishName{"Polish", "\xC5\x81\xC3\xB3\x64\xC5\xBA"};
inline const ForeignName kCyrillicName{"Cyrillic",
                                       "\xD0\x9A\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x80\xD0\xB0"};
inline const ForeignName kBeyondTheBasicPlaneName{"BeyondTheBasicPlane", "Karte \xF0\x9F\x93\xB7"};

} // namespace testing_support
