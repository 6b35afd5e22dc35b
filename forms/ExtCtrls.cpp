#include "forms/ExtCtrls.h"
#include "rtl/Exception.h"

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

TControl::WindowClass TImage::NativeClass() const {
  return {"STATIC", SS_OWNERDRAW, 0};
}

void TImage::ApplyLayout(TForm& form, int dpi) {
  TControl::ApplyLayout(form, dpi);
  constexpr int kPictureSize = 64;
  pictureSize_ = ScaleToDpi(kPictureSize, dpi);
  picture_ = UniqueIcon(
      static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), resourceName_.c_str(),
                                      IMAGE_ICON, pictureSize_, pictureSize_, LR_DEFAULTCOLOR)));
  if (!picture_)
    rtl::RaiseLastOSError("Cannot load the picture", resourceName_);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::DrawItem(const DRAWITEMSTRUCT& item, const TForm& form) const {
  ::FillRect(item.hDC, &item.rcItem, form.Background());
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

void TTimer::Loaded(TForm& form) {
  if (enabled_ && OnTimer && interval_ > 0)
    form.StartTimer(*this, interval_);
}

} // namespace forms
