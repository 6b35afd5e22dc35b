#include "settings/ErrorTexts.h"

#include "rtl/ErrorText.h"
#include "rtl/FileErrors.h"
#include "rtl/SysError.h"
#include "settings/CameraClock.h"

namespace settings {

namespace {

bool InSystemWords(const texts::Catalog& catalog) {
  return catalog.Language().tag == "en";
}

std::string_view ReasonKey(rtl::FileErrorKind kind) {
  switch (kind) {
  case rtl::FileErrorKind::NotFound:
    return "os.notFound";
  case rtl::FileErrorKind::AccessDenied:
    return "os.accessDenied";
  case rtl::FileErrorKind::NotFolder:
    return "os.notFolder";
  case rtl::FileErrorKind::IsFolder:
    return "os.isFolder";
  case rtl::FileErrorKind::ReadOnly:
    return "os.readOnly";
  case rtl::FileErrorKind::NoSpace:
    return "os.noSpace";
  case rtl::FileErrorKind::InputOutput:
    return "os.io";
  case rtl::FileErrorKind::Busy:
    return "os.busy";
  case rtl::FileErrorKind::NameTooLong:
    return "os.nameTooLong";
  case rtl::FileErrorKind::Other:
    break;
  }
  return {};
}

// A reason as a message closes it: the message has its own full stop, which a reason's own
// (a browser's reason often has one) would double.
std::string Closing(std::string reason) {
  if (!reason.empty() && reason.back() == '.')
    reason.pop_back();
  return reason;
}

// "<what> <file>. <reason>." or, without a reason, "<what> <file>.".
std::string FileError(const texts::Catalog& catalog, std::string_view key, const std::string& file,
                      const std::string& reason) {
  if (reason.empty())
    return catalog.Text(std::string(key) + "NoReason", {{"file", file}});
  return catalog.Text(key, {{"file", file}, {"reason", Closing(reason)}});
}

} // namespace

std::string SystemReason(int code, const texts::Catalog& catalog) {
  if (code == 0)
    return {};
  const auto key = ReasonKey(rtl::FileErrorKindOf(code));
  if (InSystemWords(catalog) || key.empty())
    return rtl::SysErrorMessage(code);
  return catalog.Text(key);
}

std::string ErrorText(const rtl::Exception& error, const texts::Catalog& catalog) {
  if (InSystemWords(catalog))
    return rtl::ErrorDisplayText(error.Message());
  const auto& file = error.Subject();
  if (const auto* create = dynamic_cast<const rtl::EFCreateError*>(&error))
    return FileError(catalog, "core.error.createFile", file, SystemReason(create->Code(), catalog));
  if (const auto* write = dynamic_cast<const rtl::EWriteError*>(&error))
    return FileError(catalog, "core.error.writeFile", file,
                     write->Code() != 0 ? SystemReason(write->Code(), catalog) : write->Reason());
  const auto why = [&](const rtl::FileFailure& failure) {
    return failure.code != 0 ? SystemReason(failure.code, catalog) : failure.reason;
  };
  if (const auto* open = dynamic_cast<const rtl::EFOpenError*>(&error))
    return FileError(catalog, "core.error.openFile", file, why(open->Why()));
  if (const auto* read = dynamic_cast<const rtl::EReadError*>(&error))
    return FileError(catalog, "core.error.readFile", file, why(read->Why()));
  if (const auto* zone = dynamic_cast<const rtl::EZoneError*>(&error)) {
    // An empty name is the computer's own zone, which has no name to show.
    const auto reason = SystemReason(zone->Code(), catalog);
    const std::string key = file.empty() ? "core.error.computerZone" : "core.error.zone";
    if (reason.empty())
      return catalog.Text(key + "NoReason", {{"zone", file}});
    return catalog.Text(key, {{"zone", file}, {"reason", Closing(reason)}});
  }
  if (dynamic_cast<const rtl::EStringListError*>(&error) && !file.empty())
    return catalog.Text("core.error.listIndex", {{"index", file}});
  if (error.Message() == kPastYearMessage)
    return catalog.Text("core.error.pastYear");
  return rtl::ErrorDisplayText(error.Message());
}

} // namespace settings
