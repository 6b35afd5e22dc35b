#pragma once
#include <string>

#include "forms/Classes.h"
#include "forms/DesignProperties.h"
#include "forms/Handles.h"

namespace forms {

class TForm;
class TWinControl;

// Where a window stands in its parent's client area; a top-level window, on the screen.
RECT PlaceInParent(HWND window);
// Moves and sizes a window to `place`, in the coordinates of PlaceInParent, unless it stands
// there already.
void Place(HWND window, const RECT& place);

// A control of a form: a native child window with design bounds, a caption and a font. The
// form reflects the notifications that concern a control to the control's own object.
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
  // The label that names the control (the label's FocusControl), or null.
  const TControl* NamingLabel() const { return namingLabel_; }
  void SetNamingLabel(const TControl* label) { namingLabel_ = label; }

  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  // Makes the native window, hidden from nothing: children are visible as soon as the form is.
  void CreateHandle(TForm& form, int id);
  // Places the control and sets its font for `dpi`, from the design values.
  virtual void ApplyLayout(TForm& form, int dpi);
  // The form's window has taken the control's along.
  void WindowDestroyedWithForm() { window_.Forget(); }

  // A command from the control's window, such as a click (WM_COMMAND).
  virtual void Command(int /*notification*/) {}
  // Sets the colours the control draws with and gives the brush of its background
  // (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN): the form's colour behind the system's text colour.
  virtual HBRUSH Colors(HDC dc, const TForm& form) const;
  // Draws an owner-drawn control (WM_DRAWITEM).
  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/, const TForm& /*form*/) const {}
  // The answer to the form's DM_GETDEFID while the control has the focus. There is no default
  // button: by default the answer is none, and Enter presses nothing.
  virtual LRESULT DefaultId() const { return 0; }

protected:
  struct WindowClass {
    const char* className;
    DWORD style;
    DWORD exStyle;
  };
  virtual WindowClass NativeClass() const = 0;
  virtual void HandleCreated(TForm& /*form*/) {}
  // The control's size at `dpi`: by default its design size, scaled.
  virtual SIZE SizeAt(TForm& form, int dpi) const;
  HFONT FontAt(TForm& form, int dpi) const;
  HWND ParentWindow(TForm& form) const;

  Bounds design_;
  std::string caption_;

private:
  TWinControl* parent_ = nullptr;
  const TControl* namingLabel_ = nullptr;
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
