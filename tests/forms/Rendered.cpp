#include "forms/Rendered.h"

namespace testing_support {

namespace {

std::string RenderedString(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte >= 0x7F || c == '"' || c == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

} // namespace

std::string Rendered(const forms::dfm::Value& value) {
  using Kind = forms::dfm::Value::Kind;
  switch (value.kind) {
  case Kind::Integer:
    return std::to_string(value.integer);
  case Kind::String:
    return RenderedString(value.text);
  case Kind::Identifier:
    return value.text;
  case Kind::Set:
    break;
  }
  std::string out = "[";
  for (const auto& element : value.set)
    out += (out.size() > 1 ? "," : "") + element;
  return out + "]";
}

std::string Rendered(const forms::dfm::Object& object) {
  std::string inside;
  const auto add = [&inside](const std::string& part) {
    inside += (inside.empty() ? "" : " ") + part;
  };
  for (const auto& property : object.properties)
    add(property.name + "=" + Rendered(property.value));
  for (const auto& child : object.children)
    add(Rendered(child));
  return object.name + ":" + object.className + "{" + inside + "}";
}

} // namespace testing_support
