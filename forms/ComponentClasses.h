#pragma once
#include <memory>
#include <string_view>

#include "forms/Classes.h"

namespace forms {

// A new component of the class that a form description names, owned by `owner`; null for a
// class that forms do not know.
std::unique_ptr<TComponent> MakeComponent(std::string_view className, TComponent* owner);

} // namespace forms
