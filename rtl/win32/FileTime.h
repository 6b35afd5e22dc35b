#pragma once

namespace rtl {

// 100-nanosecond ticks between 1601-01-01, where FILETIME and a waitable timer's due time count
// from, and 1970-01-01.
constexpr long long kTicksTo1970 = 116444736000000000LL;

} // namespace rtl
