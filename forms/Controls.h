#pragma once
#include <functional>
#include <string>

#include "forms/Classes.h"
#include "forms/Handles.h"
#include "forms/dfm/FormDescription.h"
#include "forms/dfm/PropertyValues.h"

namespace forms {

class TForm;
class TWinControl;

using TNotifyEvent = std::function<void(TObject* sender)>;

// Positions and sizes as designed, in pixels at 96 dpi.
struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// What a control needs of the form while its properties are read.
class PropertyContext {
public:
  virtual TNotifyEvent Handler(const dfm::Property& property) const = 0;

protected:
  ~PropertyContext() = default;
};

// The readers of property values, which forms and controls share.
using dfm::BooleanValue;
using dfm::CoordinateValue;
using dfm::ExpectIdentifier;
using dfm::IntegerValue;
using dfm::StringValue;
using dfm::Unreadable;

// Where a child window stands in its parent's client area.
RECT PlaceInParent(HWND window);
// Moves and sizes a child window to `place`, in its parent's client coordinates, unless it
// stands there already.
void Place(HWND window, const RECT& place);

// A control of a form: a native child window with design bounds, a caption and a font.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent) { parent_ = parent; }
  HWND Handle() const { return window_.Get(); }

  const Bounds& DesignBounds() const { return design_; }
  int TabOrder() const { return tabOrder_; }
  // The font height as designed: its own, or the form's when it takes the parent's font.
  int DesignFontHeight() const { return fontHeight_; }
  bool ParentFont() const { return parentFont_; }

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Reads one property of the form description; false if the control has no such property.
  virtual bool ReadProperty(const dfm::Property& property, const PropertyContext& context);
  // Makes the native window, hidden from nothing: children are visible as soon as the form is.
  void CreateHandle(TForm& form, int id);
  // Places the control and sets its font for `dpi`, from the design values.
  virtual void ApplyLayout(TForm& form, int dpi);
  // The form's window has taken the control's along.
  void WindowDestroyedWithForm() { window_.Forget(); }
  // A command from the control's window, such as a click.
  virtual void Command(int /*notification*/) {}

protected:
  struct WindowClass {
    const char* className;
    DWORD style;
    DWORD exStyle;
  };
  virtual WindowClass NativeClass() const = 0;
  virtual void HandleCreated(TForm& /*form*/) {}
  HWND ParentWindow(TForm& form) const;

  Bounds design_;
  std::string caption_;

private:
  TWinControl* parent_ = nullptr;
  UniqueWindow window_;
  int tabOrder_ = -1;
  int fontHeight_ = 0;
  bool parentFont_ = true;
};

// A control that holds other controls.
class TWinControl : public TControl {
public:
  using TControl::TControl;
};

} // namespace forms
