#pragma once
#include <map>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/FormClass.h"

namespace forms {

class TTimer;
class TImage;

inline constexpr const char kFontName[] = "MS Sans Serif";

// A top-level window built from its form description: components in the description's order,
// properties assigned, events bound by handler name, then OnCreate.
class TForm : public TComponent, private PropertyContext {
public:
  ~TForm() override;

  HWND Handle() const { return window_.Get(); }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  COLORREF Color() const { return color_; }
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
  POINT ScrollOffset() const { return scroll_; }
  // Lets a frame's children reach the form and paints the frame in the form's colour.
  void AdoptFrame(HWND frame);
  // Places everything for `dpi` from the design values.
  void ApplyDpi(int dpi, const RECT* suggested);

  TNotifyEvent OnCreate;

protected:
  explicit TForm(TComponent* owner);
  virtual const FormClass& Class() const = 0;

private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR form) noexcept;
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT ColorControl(HDC dc);

  TNotifyEvent Handler(const dfm::Property& property) const override;
  void ReadDescription();
  void ReadObject(const dfm::Object& object, TWinControl* parent);
  bool ReadFormProperty(const dfm::Property& property);
  void BindFields();
  void CreateWindows();
  // Indices into the controls, in the order their windows are made.
  std::vector<std::size_t> CreationOrder() const;
  TControl* ControlOf(HWND window) const;
  void Activated(bool active);
  LRESULT DefaultButton() const;
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void Scroll(int bar, WPARAM request);

  Bounds design_{0, 0, 0, 0};
  std::string caption_;
  std::string iconName_;
  COLORREF color_ = 0;
  int fontHeight_ = -11;
  int dpi_ = 96;
  POINT scroll_{0, 0};
  std::vector<TControl*> controls_;
  std::vector<TTimer*> timers_;
  std::map<int, UniqueFont> fonts_;
  UniqueBrush brush_;
  UniqueIcon bigIcon_, smallIcon_;
  HWND savedFocus_ = nullptr;
  UniqueWindow window_;
};

} // namespace forms
