#pragma once
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/LanguageData.h"

namespace texts {

// A placeholder's value: a text, or a whole number (which a plural selects by).
struct Argument {
  Argument(std::string named, std::string value) : name(std::move(named)), text(std::move(value)) {}
  Argument(std::string named, const char* value) : name(std::move(named)), text(value) {}
  template <std::integral Number>
  Argument(std::string named, Number value)
      : name(std::move(named)), text(std::to_string(value)), number(static_cast<long long>(value)),
        isNumber(true) {}

  std::string name;
  std::string text; // a number's too, in digits
  long long number = 0;
  bool isNumber = false;
};
using Arguments = std::vector<Argument>;

// A pattern that is no message of the subset below, or an argument it names and lacks.
class MessageFormatError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct FormatOptions {
  // Each value wrapped in FSI ... PDI, so that a time or a file's name keeps its own direction
  // inside a right-to-left sentence.
  bool isolate = false;
};

// The subset of ICU MessageFormat that the catalogs use: {name}; {name, plural, ...} with the
// categories of `language` and =N, # standing for the number; {name, select, ...}; quoting by
// apostrophes as ICU has it (before a brace, or # in a plural; '' for one apostrophe).
std::string FormatMessage(std::string_view pattern, const Arguments& arguments,
                          const LanguageData& language, FormatOptions options = {});

} // namespace texts
