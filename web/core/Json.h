#pragma once
#include <string>
#include <string_view>

namespace web {

// A UTF-8 text as a JSON string: ", \ and the control characters escaped, every other byte as
// it is, so that the JSON is UTF-8 when the text is.
std::string JsonString(std::string_view text);

// Bytes that no text encoding may touch (a file's), as a JSON string of their base64.
std::string JsonBytes(std::string_view bytes);

// One JSON object, its members added in order: what every export of the core answers.
class JsonObject {
public:
  JsonObject& Text(std::string_view key, std::string_view text);
  JsonObject& Bytes(std::string_view key, std::string_view bytes);
  JsonObject& Number(std::string_view key, long long number);
  JsonObject& Bool(std::string_view key, bool value);
  // A member whose value is JSON already: an object or an array made by the caller.
  JsonObject& Json(std::string_view key, std::string_view json);

  std::string Close() const { return json_ + "}"; }

private:
  std::string json_ = "{";
};

} // namespace web
