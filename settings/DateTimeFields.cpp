#include "settings/DateTimeFields.h"

#include "rtl/Calendar.h"

namespace settings {

DateTimeFields FieldsOf(const rtl::TDateTime& instant) {
  return {rtl::FormatDateTime("yyyy", instant), rtl::FormatDateTime("mm", instant),
          rtl::FormatDateTime("dd", instant),   rtl::FormatDateTime("hh", instant),
          rtl::FormatDateTime("nn", instant),   rtl::FormatDateTime("ss", instant)};
}

DateTimeFields ReadDateTimeFields() {
  return FieldsOf(rtl::Now());
}

std::string ClockText(const DateTimeFields& fields) {
  return "       " + fields.year + ":" + fields.month + ":" + fields.day + "  " + fields.hour +
         ":" + fields.minute + ":" + fields.second;
}

} // namespace settings
