#pragma once
#include <string>

namespace e2e {

// Local time now, in the form of the configuration file's DateTime line: 2018/07/04-09:05:03.
std::string ClockReading();

} // namespace e2e
