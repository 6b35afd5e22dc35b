#pragma once
#include <string_view>
#include <vector>

#include "forms/dfm/FormDescription.h"

namespace testing_support {

// The program's own form description, read from the source tree and parsed once;
// a description that cannot be read fails the test and yields an empty object.
const forms::dfm::Object& Unit1Form();

struct Placed {
  const forms::dfm::Object* object;
  const forms::dfm::Object* parent; // null for the form itself
};

// The form and every component in it, in the order in which they are created.
std::vector<Placed> InCreationOrder(const forms::dfm::Object& form);

// The component of that name anywhere in the form, or {nullptr, nullptr}.
Placed FindComponent(const forms::dfm::Object& form, std::string_view name);

} // namespace testing_support
