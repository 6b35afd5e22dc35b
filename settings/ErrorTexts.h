#pragma once
#include <string>
#include <string_view>

#include "rtl/Exception.h"
#include "texts/Catalog.h"

namespace settings {

// What the page and zedcfg say of an error. In English the window's words, as the window
// shows them (rtl::ErrorDisplayText), with the system's own reason; in another language the
// catalog's words for the errors a file meets, the system's reason in the catalog's words
// where its kind is known.
std::string ErrorText(const rtl::Exception& error, const texts::Catalog& catalog);
// The system's reason for the error `code`, as ErrorText says it.
std::string SystemReason(int code, const texts::Catalog& catalog);

} // namespace settings
