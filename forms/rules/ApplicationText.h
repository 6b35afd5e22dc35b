#pragma once
#include "rtl/ErrorText.h"

namespace forms {

// The error display's text, the same rule as every front-end's error messages.
using rtl::ErrorDisplayText;

} // namespace forms
