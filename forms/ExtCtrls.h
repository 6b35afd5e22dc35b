#pragma once
#include "forms/Controls.h"

namespace forms {

// An icon from the program's resources, drawn at its own size at the top-left corner.
class TImage final : public TControl {
public:
  using TControl::TControl;
  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  void ApplyLayout(TForm& form, int dpi) override;
  void DrawItem(const DRAWITEMSTRUCT& item, const TForm& form) const override;

private:
  WindowClass NativeClass() const override;
  std::string resourceName_;
  UniqueIcon picture_;
  int pictureSize_ = 0;
};

// Ticks on the form's thread as timer messages; late ticks collapse into one.
class TTimer final : public TComponent {
public:
  using TComponent::TComponent;
  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  // Starts ticking, if enabled and bound to a handler.
  void Loaded(TForm& form) override;
  void Tick() {
    if (OnTimer)
      OnTimer(this);
  }
  TNotifyEvent OnTimer;

private:
  UINT interval_ = 1000;
  bool enabled_ = true;
};

} // namespace forms
