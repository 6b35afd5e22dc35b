/*
 * Composes JSON as text: each typed member turns its value into JSON and passes it to Json, which
 * quotes the key and appends both.
 */
#include "web/core/Json.h"

#include <string_view>

#include "rtl/HexDigit.h"

namespace web {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F) {
      json.append("\\u00").append(rtl::HexByte(byte, false));
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string JsonBytes(std::string_view bytes) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string json = "\"";
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const auto byte = [&](std::size_t i) {
      return at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0u;
    };
    const unsigned group = byte(0) << 16 | byte(1) << 8 | byte(2);
    // Three bytes make four base64 digits, and digits past the input become '='. The single byte
    // "M" fills digits 0 and 1, giving "TQ==".
    for (std::size_t digit = 0; digit < 4; ++digit)
      json += at + digit <= bytes.size() ? kDigits[group >> (18 - 6 * digit) & 0x3F] : '=';
  }
  return json + "\"";
}

// The value goes in unescaped, so it must already be complete JSON; a repeated key is not
// detected.
JsonObject& JsonObject::Json(std::string_view key, std::string_view json) {
  if (json_.size() > 1)
    json_ += ",";
  json_.append(JsonString(key)).append(":").append(json);
  return *this;
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view text) {
  return Json(key, JsonString(text));
}

JsonObject& JsonObject::Bytes(std::string_view key, std::string_view bytes) {
  return Json(key, JsonBytes(bytes));
}

JsonObject& JsonObject::Number(std::string_view key, long long number) {
  return Json(key, std::to_string(number));
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
  return Json(key, value ? "true" : "false");
}

} // namespace web
