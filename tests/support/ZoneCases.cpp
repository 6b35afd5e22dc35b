#include "support/ZoneCases.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Just enough JSON for the table: objects of strings, integers and booleans, no escapes.
class TableReader {
public:
  explicit TableReader(std::string text) : text_(std::move(text)) {}

  std::vector<ZoneCase> Cases() {
    at_ = text_.find("\"cases\"");
    if (at_ == std::string::npos)
      throw std::runtime_error("zone-cases.json holds no cases");
    std::vector<ZoneCase> cases;
    while ((at_ = text_.find_first_of("{]", at_)) != std::string::npos && text_[at_] == '{')
      cases.push_back(Case());
    return cases;
  }

private:
  ZoneCase Case() {
    ZoneCase row;
    ++at_;
    for (;;) {
      Skip();
      if (text_[at_] == '}') {
        ++at_;
        return row;
      }
      if (text_[at_] == ',') {
        ++at_;
        continue;
      }
      const std::string key = String();
      Skip();
      Expect(':');
      Skip();
      if (key == "zone")
        row.zone = String();
      else if (key == "at")
        row.at = String();
      else if (key == "note")
        row.note = String();
      else if (key == "dateTime")
        row.dateTime = String();
      else if (key == "lead")
        row.lead = Number();
      else if (key == "instant")
        row.instant = Number();
      else if (key == "skipped")
        row.skipped = Boolean();
      else
        throw std::runtime_error("zone-cases.json: unknown key " + key);
    }
  }

  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
      ++at_;
    if (at_ == text_.size())
      throw std::runtime_error("zone-cases.json ends early");
  }

  void Expect(char c) {
    if (text_[at_] != c)
      throw std::runtime_error(std::string("zone-cases.json: expected ") + c);
    ++at_;
  }

  std::string String() {
    Expect('"');
    const auto end = text_.find('"', at_);
    std::string value = text_.substr(at_, end - at_);
    at_ = end + 1;
    return value;
  }

  long long Number() {
    std::size_t used = 0;
    const long long value = std::stoll(text_.substr(at_, 24), &used);
    at_ += used;
    return value;
  }

  bool Boolean() {
    const bool value = text_.compare(at_, 4, "true") == 0;
    at_ += value ? 4 : 5;
    return value;
  }

  std::string text_;
  std::size_t at_ = 0;
};

} // namespace

const std::vector<ZoneCase>& ZoneCases() {
  static const std::vector<ZoneCase> cases = [] {
    std::ifstream file(ZONE_CASES_JSON, std::ios::binary);
    if (!file)
      throw std::runtime_error("cannot open " ZONE_CASES_JSON);
    std::ostringstream text;
    text << file.rdbuf();
    return TableReader(text.str()).Cases();
  }();
  return cases;
}

std::string CaseName(const ZoneCase& row) {
  return row.zone + " " + row.at + " +" + std::to_string(row.lead) + " s (" + row.note + ")";
}

} // namespace testing_support
