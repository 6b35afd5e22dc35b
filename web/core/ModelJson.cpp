#include "web/core/ModelJson.h"

#include <cstdio>
#include <string_view>

#include "settings/CameraSettings.h"

namespace web {

namespace {

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

} // namespace

std::string ModelJson() {
  std::string json = "[";
  for (const auto& group : settings::ChoiceGroups()) {
    if (json.size() > 1)
      json += ",";
    json += "{\"key\":" + Quoted(group.key) + ",\"caption\":" + Quoted(group.labelCaption) +
            ",\"default\":" + std::to_string(group.defaultOption) + ",\"options\":[";
    for (std::size_t option = 0; option < group.optionCount; ++option)
      json += (option ? "," : "") + Quoted(group.options[option].caption);
    json += "]}";
  }
  return json + "]";
}

} // namespace web
