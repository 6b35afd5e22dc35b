#pragma once
#include <string>

#include "rtl/DateTime.h"

namespace settings {

// The local date and time as six zero-padded decimal fields of one clock reading.
struct DateTimeFields {
  std::string year, month, day, hour, minute, second;
};

DateTimeFields FieldsOf(const rtl::TDateTime& instant);

// Reads the clock once, so that no two fields belong to different instants.
DateTimeFields ReadDateTimeFields();

// The clock field's text: seven blanks, "yyyy:mm:dd", two blanks, "hh:nn:ss".
std::string ClockText(const DateTimeFields& fields);

} // namespace settings
