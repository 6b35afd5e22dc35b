#pragma once
#include "forms/dfm/FormDescription.h"
#include "forms/dfm/PropertyValues.h"

namespace forms {

inline constexpr const char kFontName[] = "MS Sans Serif";

// Positions and sizes as designed, in pixels at 96 dpi.
struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// Reads one of the place, size and font properties that forms and controls share; false if
// `property` is none of them. Every font is the one face at some height.
bool ReadDesignProperty(const dfm::Property& property, Bounds& bounds, int& fontHeight);

// The readers of property values, which forms and controls share.
using dfm::BooleanValue;
using dfm::CoordinateValue;
using dfm::ExpectIdentifier;
using dfm::IntegerValue;
using dfm::StringValue;
using dfm::Unreadable;

} // namespace forms
