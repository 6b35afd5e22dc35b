#pragma once
#include <string>

#include "forms/dfm/FormDescription.h"

namespace testing_support {

// A parse result in one line, so a case states its whole expected tree:
// Name:Class{Prop=value ... Child:Class{...}}. Integers in decimal, identifiers bare,
// strings in double quotes with every byte outside printable ASCII as \xhh, sets as [a,b].
std::string Rendered(const forms::dfm::Value& value);
std::string Rendered(const forms::dfm::Object& object);

} // namespace testing_support
