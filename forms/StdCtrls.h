#pragma once
#include "forms/Controls.h"

namespace forms {

// A static text that sizes itself to its caption; "&&" shows as one ampersand. The control it
// names (FocusControl), if any, stands beside it in the same parent, and a screen reader hears
// the label's caption as that control's name.
class TLabel final : public TControl {
public:
  using TControl::TControl;
  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  void ResolveReferences(const TComponent& owner) override;
  const TControl* FocusControl() const { return focusControl_; }

private:
  WindowClass NativeClass() const override;
  SIZE SizeAt(TForm& form, int dpi) const override;
  std::string focusControlName_;
  int focusControlLine_ = 0;
  const TControl* focusControl_ = nullptr;
};

class TButton final : public TControl {
public:
  using TControl::TControl;
  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  void Command(int notification) override;
  LRESULT DefaultId() const override;
  TNotifyEvent OnClick;

private:
  WindowClass NativeClass() const override;
};

// A one-line edit field without a length limit.
class TEdit final : public TControl {
public:
  using TControl::TControl;
  std::string Text() const { return Caption(); }
  // Replaces the text; the caret and the selection stay where they were, as far as the new
  // text reaches.
  void SetText(const std::string& text);

private:
  WindowClass NativeClass() const override;
  void HandleCreated(TForm& form) override;
};

// A frame whose radio buttons form one group; it is no tab stop itself. Its children's
// notifications reach the form through it. Without a caption of its own, it is named to a
// screen reader, as a group, after the label that names it.
class TGroupBox final : public TWinControl {
public:
  using TWinControl::TWinControl;
  const TForm& Form() const { return *form_; }
  // The name a screen reader gives the frame: the caption it shows, or else its label's.
  std::string AccessibleName() const;

private:
  WindowClass NativeClass() const override;
  void HandleCreated(TForm& form) override;
  const TForm* form_ = nullptr;
};

// Selecting one deselects the other radio buttons of its frame; only the selected one is a tab
// stop, so Tab enters the frame at the selection.
class TRadioButton final : public TControl {
public:
  using TControl::TControl;
  bool Checked() const;
  void SetChecked(bool checked);
  void Command(int notification) override;

private:
  WindowClass NativeClass() const override;
  void MoveTabStopHere();
};

} // namespace forms
