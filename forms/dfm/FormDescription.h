#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Exception.h"

namespace forms::dfm {

// A form description that cannot be read; the message names the line.
class EParserError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// Throw EParserError "Error reading form description: line <line>: <what>", or without the
// line for what no one line holds; every failure to read a form description, the reader's and
// the form's, is made here.
[[noreturn]] void Unreadable(int line, const std::string& what);
[[noreturn]] void Unreadable(const std::string& what);

struct Value {
  enum class Kind { Integer, String, Identifier, Set };
  Kind kind = Kind::Integer;
  long long integer = 0;        // Integer
  std::string text;             // String (8-bit bytes as written) or Identifier
  std::vector<std::string> set; // Set: the identifiers between the brackets
};

struct Property {
  std::string name; // dotted names stay whole: "Font.Height"
  Value value;
  int line = 0;
};

// One `object Name: TClass ... end` block with its properties and the objects nested in it.
struct Object {
  std::string name;
  std::string className;
  std::vector<Property> properties;
  std::vector<Object> children;
  int line = 0;

  const Property* Find(std::string_view propertyName) const;
};

// Parses the text form of a form description: exactly one top-level object.
Object ParseFormDescription(std::string_view text);

} // namespace forms::dfm
