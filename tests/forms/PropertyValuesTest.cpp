#include "forms/dfm/PropertyValues.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "support/ErrorMessage.h"

namespace {

using forms::dfm::CoordinateValue;
using forms::dfm::EParserError;
using forms::dfm::ExpectString;
using forms::dfm::Property;
using forms::dfm::Value;

Property Number(long long value) {
  Property property{"Left", {}, 7};
  property.value.kind = Value::Kind::Integer;
  property.value.integer = value;
  return property;
}

TEST(PropertyValues, CoordinatesAreTheSixteenBitRangeOfWindowCoordinates) {
  for (const long long value : {-32768LL, -1LL, 0LL, 929LL, 32767LL}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(CoordinateValue(Number(value)), value);
  }
  // Values a 64-bit reader takes but that would wrap, or add up past INT_MAX.
  for (const long long value : {-32769LL, 32768LL, static_cast<long long>(INT_MAX) + 1,
                                4294967296LL + 170, LLONG_MIN, LLONG_MAX}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(testing_support::MessageOf<EParserError>([&] { CoordinateValue(Number(value)); }),
              "Error reading form description: line 7: Left must be a number from -32768 to "
              "32767");
  }
}

TEST(PropertyValues, ACoordinateMustBeANumber) {
  Property text{"Width", {}, 3};
  text.value.kind = Value::Kind::String;
  text.value.text = "929";
  EXPECT_EQ(testing_support::MessageOf<EParserError>([&] { CoordinateValue(text); }),
            "Error reading form description: line 3: Width must be a number");
}

TEST(PropertyValues, AnExpectedStringMatchesByteForByte) {
  Property name{"Font.Name", {}, 5};
  name.value.kind = Value::Kind::String;
  name.value.text = "MS Sans Serif";
  EXPECT_NO_THROW(ExpectString(name, "MS Sans Serif"));
  for (const char* other : {"MS Sans Serif ", "ms sans serif", "Arial", ""}) {
    SCOPED_TRACE(other);
    name.value.text = other;
    EXPECT_EQ(
        testing_support::MessageOf<EParserError>([&] { ExpectString(name, "MS Sans Serif"); }),
        "Error reading form description: line 5: Font.Name must be MS Sans Serif");
  }
  name.value.kind = Value::Kind::Identifier;
  name.value.text = "MS Sans Serif";
  EXPECT_EQ(testing_support::MessageOf<EParserError>([&] { ExpectString(name, "MS Sans Serif"); }),
            "Error reading form description: line 5: Font.Name must be a string");
}

} // namespace
