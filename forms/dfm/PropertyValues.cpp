#include "forms/dfm/PropertyValues.h"

namespace forms::dfm {

namespace {

[[noreturn]] void Invalid(const Property& property, std::string_view expected) {
  Unreadable(property.line, property.name + " must be " + std::string(expected));
}

} // namespace

long long IntegerValue(const Property& property) {
  if (property.value.kind != Value::Kind::Integer)
    Invalid(property, "a number");
  return property.value.integer;
}

int CoordinateValue(const Property& property) {
  const long long value = IntegerValue(property);
  if (value < -32768 || value > 32767)
    Invalid(property, "a number from -32768 to 32767");
  return static_cast<int>(value);
}

const std::string& StringValue(const Property& property) {
  if (property.value.kind != Value::Kind::String)
    Invalid(property, "a string");
  return property.value.text;
}

bool BooleanValue(const Property& property) {
  if (property.value.kind == Value::Kind::Identifier) {
    if (property.value.text == "True")
      return true;
    if (property.value.text == "False")
      return false;
  }
  Invalid(property, "True or False");
}

void ExpectString(const Property& property, std::string_view text) {
  if (StringValue(property) != text)
    Invalid(property, text);
}

void ExpectIdentifier(const Property& property, std::string_view identifier) {
  const bool emptySet =
      identifier == "[]" && property.value.kind == Value::Kind::Set && property.value.set.empty();
  if (!emptySet &&
      !(property.value.kind == Value::Kind::Identifier && property.value.text == identifier))
    Invalid(property, identifier);
}

} // namespace forms::dfm
