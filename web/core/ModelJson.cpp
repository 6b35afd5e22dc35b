/*
 * Builds one string in a single pass over the choice groups, with keys and captions escaped by
 * JsonString.
 */
#include "web/core/ModelJson.h"

#include "settings/CameraSettings.h"
#include "web/core/Json.h"

namespace web {

std::string ModelJson() {
  std::string json = "[";
  for (const auto& group : settings::ChoiceGroups()) {
    // The opening bracket alone has size 1, so the first group gets no comma before it.
    if (json.size() > 1)
      json += ",";
    json += "{\"key\":" + JsonString(group.key) + ",\"caption\":" + JsonString(group.labelCaption) +
            ",\"default\":" + std::to_string(group.defaultOption) + ",\"options\":[";
    // Index 0 adds no comma; a group with optionCount 0 leaves an empty array.
    for (std::size_t option = 0; option < group.optionCount; ++option)
      json += (option ? "," : "") + JsonString(group.options[option].caption);
    json += "]}";
  }
  return json + "]";
}

} // namespace web
