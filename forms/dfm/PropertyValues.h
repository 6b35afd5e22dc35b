#pragma once
#include <string>
#include <string_view>

#include "forms/dfm/FormDescription.h"

namespace forms::dfm {

// The value of a property as the kind the reader of that property needs; anything else is an
// error of the form description at the property's line.
long long IntegerValue(const Property& property);
// A position, size or font height: a number from -32768 to 32767, as window coordinates are,
// so that sums of them cannot overflow.
int CoordinateValue(const Property& property);
const std::string& StringValue(const Property& property);
bool BooleanValue(const Property& property);
// Fails unless the property is exactly the string `text`.
void ExpectString(const Property& property, std::string_view text);
// Fails unless the property names exactly `identifier` ("[]" stands for the empty set).
void ExpectIdentifier(const Property& property, std::string_view identifier);

} // namespace forms::dfm
