#pragma once
#include <string>
#include <string_view>

#include "rtl/DateTime.h"

namespace settings {

// The local date and time as six zero-padded decimal fields of one clock reading.
struct DateTimeFields {
  std::string year, month, day, hour, minute, second;
};

DateTimeFields FieldsOf(const rtl::TDateTime& instant);

// The most seconds a card may be given ahead of the clock: one day. Every front-end takes its
// bound from here.
inline constexpr long long kMaxLead = 86400;
// True when `lead` is a number of seconds a card may be given: 0 to kMaxLead.
constexpr bool IsLead(long long lead) {
  return lead >= 0 && lead <= kMaxLead;
}
// The fields `lead` seconds after `instant` on the calendar: what a card is given that the
// camera reads that much later. Throws Exception when that is no date and time a file can hold.
DateTimeFields FieldsWithLead(const rtl::TDateTime& instant, long long lead);
// The message of the error thrown when the lead takes the clock past the year 9999.
inline constexpr std::string_view kPastYearMessage =
    "the clock with the lead is past the year 9999";
// Reads the clock once, so that no two fields belong to different instants.
DateTimeFields ReadDateTimeFields();

// The clock field's text: seven blanks, "yyyy:mm:dd", two blanks, "hh:nn:ss".
std::string ClockText(const DateTimeFields& fields);

} // namespace settings
