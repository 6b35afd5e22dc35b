#include "settings/DateTimeFields.h"

namespace settings {

DateTimeFields FieldsOf(const rtl::TDateTime& instant) {
  return {rtl::FormatDateTime("yyyy", instant), rtl::FormatDateTime("mm", instant),
          rtl::FormatDateTime("dd", instant),   rtl::FormatDateTime("hh", instant),
          rtl::FormatDateTime("nn", instant),   rtl::FormatDateTime("ss", instant)};
}

DateTimeFields ReadDateTimeFields() { return FieldsOf(rtl::Now()); }

} // namespace settings
