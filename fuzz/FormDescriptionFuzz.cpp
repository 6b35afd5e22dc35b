// The form-description reader on arbitrary text: it either gives a tree or fails with its own
// error naming a line of the text, never anything else; and the value readers the window
// layer applies to every property keep to their kinds and ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "forms/dfm/FormDescription.h"
#include "forms/dfm/PropertyValues.h"

namespace {

using namespace forms::dfm;

int LineCount(std::string_view text) {
  int lines = 1;
  for (const char c : text)
    lines += c == '\n';
  return lines;
}

void RequireLineIn(const EParserError& error, int lines) {
  constexpr std::string_view kStart = "Error reading form description: line ";
  const std::string& message = error.Message();
  fuzz::Require(message.rfind(kStart, 0) == 0, "message.rfind(kStart, 0) == 0");
  const int line = std::stoi(message.substr(kStart.size()));
  fuzz::Require(line >= 1 && line <= lines, "line >= 1 && line <= lines");
}

void CheckValues(const Object& object, int lines) {
  fuzz::Require(object.line >= 1 && object.line <= lines,
                "object.line >= 1 && object.line <= lines");
  for (const auto& property : object.properties) {
    fuzz::Require(property.line >= 1 && property.line <= lines,
                  "property.line >= 1 && property.line <= lines");
    try {
      const int value = CoordinateValue(property);
      fuzz::Require(property.value.kind == Value::Kind::Integer,
                    "property.value.kind == Value::Kind::Integer");
      fuzz::Require(value >= -32768 && value <= 32767 && value == property.value.integer,
                    "value >= -32768 && value <= 32767 && value == property.value.integer");
    } catch (const EParserError& error) {
      RequireLineIn(error, lines);
    }
  }
  for (const auto& child : object.children)
    CheckValues(child, lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  try {
    CheckValues(ParseFormDescription(text), lines);
  } catch (const EParserError& error) {
    RequireLineIn(error, lines);
  }
  return 0;
}
