#include "forms/ExtCtrls.h"

#include "forms/Form.h"
#include "forms/rules/DpiScale.h"

namespace forms {

bool TImage::ReadProperty(const dfm::Property& property, const PropertyContext& context) {
  if (property.name == "Picture.ResourceName") {
    resourceName_ = StringValue(property);
    return true;
  }
  return TControl::ReadProperty(property, context);
}

TControl::WindowClass TImage::NativeClass() const { return {"STATIC", SS_OWNERDRAW, 0}; }

void TImage::ApplyLayout(TForm& form, int dpi) {
  TControl::ApplyLayout(form, dpi);
  constexpr int kPictureSize = 64;
  pictureSize_ = ScaleToDpi(kPictureSize, dpi);
  picture_ = UniqueIcon(static_cast<HICON>(
      ::LoadImageA(::GetModuleHandleA(nullptr), resourceName_.c_str(), IMAGE_ICON, pictureSize_,
                   pictureSize_, LR_DEFAULTCOLOR)));
  if (!picture_)
    throw rtl::Exception("Cannot load the picture " + resourceName_);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::Draw(const DRAWITEMSTRUCT& item, HBRUSH background) const {
  ::FillRect(item.hDC, &item.rcItem, background);
  ::DrawIconEx(item.hDC, 0, 0, picture_.Get(), pictureSize_, pictureSize_, 0, nullptr, DI_NORMAL);
}

bool TTimer::ReadProperty(const dfm::Property& property, const PropertyContext& context) {
  if (property.name == "Interval")
    interval_ = static_cast<UINT>(IntegerValue(property));
  else if (property.name == "Enabled")
    enabled_ = BooleanValue(property);
  else if (property.name == "OnTimer")
    OnTimer = context.Handler(property);
  else
    return false;
  return true;
}

void TTimer::Start(HWND window, UINT_PTR id) {
  if (enabled_ && OnTimer && interval_ > 0)
    ::SetTimer(window, id, interval_, nullptr);
}

} // namespace forms
