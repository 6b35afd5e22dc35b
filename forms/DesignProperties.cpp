#include "forms/DesignProperties.h"

namespace forms {

bool ReadDesignProperty(const dfm::Property& property, Bounds& bounds, int& fontHeight) {
  const auto& name = property.name;
  if (name == "Left")
    bounds.left = CoordinateValue(property);
  else if (name == "Top")
    bounds.top = CoordinateValue(property);
  else if (name == "Width")
    bounds.width = CoordinateValue(property);
  else if (name == "Height")
    bounds.height = CoordinateValue(property);
  else if (name == "Font.Height")
    fontHeight = CoordinateValue(property);
  else if (name == "Font.Name")
    dfm::ExpectString(property, kFontName);
  else if (name == "Font.Charset")
    ExpectIdentifier(property, "DEFAULT_CHARSET");
  else if (name == "Font.Color")
    ExpectIdentifier(property, "clWindowText");
  else if (name == "Font.Style")
    ExpectIdentifier(property, "[]");
  else
    return false;
  return true;
}

} // namespace forms
