#pragma once
#include <string>
#include <vector>

namespace testing_support {

// One row of zone-cases.json: a wall time of a zone and a lead, and the DateTime line that the
// camera must be given for them (or that the zone skips that wall time).
struct ZoneCase {
  std::string zone;
  std::string at; // "YYYY-MM-DD HH:MM:SS", a wall time of the zone
  long long lead = 0;
  std::string note;
  bool skipped = false;
  long long instant = 0; // of `at`, seconds since 1970 UTC; unless skipped
  std::string dateTime;  // "DateTime=YYYY/MM/DD-HH:MM:SS"; unless skipped
};

// The table, generated once from the system's zone database by make-zone-cases.py and read by
// the C++ tests and the page's tests alike.
const std::vector<ZoneCase>& ZoneCases();

// "Europe/Berlin 2026-03-29 01:59:50 +15 s", to name a row in a failure.
std::string CaseName(const ZoneCase& row);

} // namespace testing_support
