#include "settings/DateTimeFields.h"

#include "rtl/Calendar.h"
#include "rtl/Exception.h"

namespace settings {

DateTimeFields FieldsOf(const rtl::TDateTime& instant) {
  return {rtl::FormatDateTime("yyyy", instant), rtl::FormatDateTime("mm", instant),
          rtl::FormatDateTime("dd", instant),   rtl::FormatDateTime("hh", instant),
          rtl::FormatDateTime("nn", instant),   rtl::FormatDateTime("ss", instant)};
}

DateTimeFields FieldsWithLead(const rtl::TDateTime& instant, long long lead) {
  const auto later = rtl::AddSeconds(instant, lead);
  if (!rtl::IsValidDateTime(later))
    throw rtl::Exception(std::string(kPastYearMessage));
  return FieldsOf(later);
}

DateTimeFields ReadDateTimeFields() {
  return FieldsOf(rtl::Now());
}

std::string ClockText(const DateTimeFields& fields) {
  return "       " + fields.year + ":" + fields.month + ":" + fields.day + "  " + fields.hour +
         ":" + fields.minute + ":" + fields.second;
}

} // namespace settings
