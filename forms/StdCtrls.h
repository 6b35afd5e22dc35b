#pragma once
#include "forms/Controls.h"

namespace forms {

// A static text that sizes itself to its caption; "&&" shows as one ampersand.
class TLabel final : public TControl {
public:
  using TControl::TControl;

private:
  WindowClass NativeClass() const override;
  SIZE SizeAt(TForm& form, int dpi) const override;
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
  void SetText(const std::string& text) { SetCaption(text); }

private:
  WindowClass NativeClass() const override;
  void HandleCreated(TForm& form) override;
};

// A frame whose radio buttons form one group; it is no tab stop itself. Its children's
// notifications reach the form through it.
class TGroupBox final : public TWinControl {
public:
  using TWinControl::TWinControl;

private:
  WindowClass NativeClass() const override;
  void HandleCreated(TForm& form) override;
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
