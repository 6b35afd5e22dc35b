#pragma once
#include <map>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/FormClass.h"
#include "forms/ScrollArea.h"

namespace forms {

class TTimer;

// A top-level window built from its form description: components in the description's order,
// properties assigned, events bound by handler name, then OnCreate.
class TForm : public TComponent, private PropertyContext {
public:
  ~TForm() override;

  HWND Handle() const { return window_.Get(); }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  COLORREF Color() const { return color_; }
  // The brush of the form's colour, which shows behind every control.
  HBRUSH Background() const { return brush_.Get(); }
  // Paints the client area of `window`, the form's or a frame's, in the form's colour.
  LRESULT EraseBackground(HWND window, HDC dc) const;
  const Bounds& DesignBounds() const { return design_; }
  int DesignFontHeight() const { return fontHeight_; }
  int Dpi() const { return dpi_; }
  const std::vector<TControl*>& Controls() const { return controls_; }

  // Reads the description and makes the window, hidden; runs after the constructor, so that
  // the form's component references exist to be bound.
  void Construct();
  // Closing the main form ends the application.
  void Close();

  HFONT Font(int designHeight, int dpi);
  POINT ScrollOffset() const { return scroll_.Offset(); }
  // Places everything for `dpi` from the design values.
  void ApplyDpi(int dpi, const RECT* suggested);
  // Delivers the ticks of `timer` as timer messages of the form's window.
  void StartTimer(TTimer& timer, UINT interval);

  TNotifyEvent OnCreate;

protected:
  explicit TForm(TComponent* owner);
  virtual const FormClass& Class() const = 0;

private:
  static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  static constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

  // Reading the description.
  void ReadDescription();
  bool ReadProperty(const dfm::Property& property, const PropertyContext& context) override;
  void ReadObject(const dfm::Object& object, TWinControl* parent);
  TNotifyEvent Handler(const dfm::Property& property) const override;
  void BindFields();

  // The window and its controls' windows.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  void CreateWindows();
  // Indices into the controls, in the order their windows are made.
  std::vector<std::size_t> CreationOrder() const;

  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  TControl* ControlOf(HWND window) const;

  // The layout at a density.
  static SIZE OuterSize(SIZE client, int dpi);
  void LoadIcons(int dpi);
  // How far the controls of the form itself reach, at the form's density.
  SIZE ContentExtent() const;
  void UpdateScrollBars();

  // The focus, and the answer to the default-button query.
  void Activated(bool active);
  LRESULT DefaultButton() const;

  Bounds design_{0, 0, 0, 0};
  std::string caption_;
  std::string iconName_;
  COLORREF color_ = 0;
  int fontHeight_ = -11;
  int dpi_ = 96;
  bool windowMade_ = false;
  ScrollArea scroll_;
  std::vector<TControl*> controls_;
  std::vector<TTimer*> timers_;
  std::map<int, UniqueFont> fonts_;
  UniqueBrush brush_;
  UniqueIcon bigIcon_, smallIcon_;
  HWND savedFocus_ = nullptr;
  UniqueWindow window_;
};

} // namespace forms
