#include "forms/Form.h"
#include "forms/WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

#include "forms/Application.h"
#include "forms/Dpi.h"
#include "forms/ExtCtrls.h"
#include "forms/StdCtrls.h"
#include "forms/rules/DpiScale.h"

namespace forms {

namespace {

constexpr int kFirstControlId = 100; // clear of IDOK and IDCANCEL, which Enter and Escape send
constexpr UINT_PTR kFirstTimerId = 1;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

std::unique_ptr<TComponent> MakeComponent(std::string_view className, TComponent* owner) {
  if (className == "TLabel")
    return std::make_unique<TLabel>(owner);
  if (className == "TButton")
    return std::make_unique<TButton>(owner);
  if (className == "TEdit")
    return std::make_unique<TEdit>(owner);
  if (className == "TGroupBox")
    return std::make_unique<TGroupBox>(owner);
  if (className == "TRadioButton")
    return std::make_unique<TRadioButton>(owner);
  if (className == "TImage")
    return std::make_unique<TImage>(owner);
  if (className == "TTimer")
    return std::make_unique<TTimer>(owner);
  return nullptr;
}

COLORREF ColorValue(const dfm::Property& property) {
  if (property.value.kind == dfm::Value::Kind::Integer)
    return static_cast<COLORREF>(property.value.integer);
  if (property.value.kind == dfm::Value::Kind::Identifier) {
    if (property.value.text == "clSkyBlue")
      return RGB(166, 202, 240);
    if (property.value.text == "clBtnFace")
      return ::GetSysColor(COLOR_BTNFACE);
    if (property.value.text == "clWindow")
      return ::GetSysColor(COLOR_WINDOW);
  }
  Unreadable(property.line, property.name + " is no colour this form knows");
}

std::string ResourceNameOf(std::string_view className) {
  std::string name(className);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return name;
}

// The outer size of a window whose client area is `client` at `dpi`.
SIZE OuterSize(SIZE client, int dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  AdjustWindowRectForDpi(frame, kStyle, kExStyle, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

UniqueIcon LoadFormIcon(const std::string& name, int widthMetric, int heightMetric, int dpi) {
  return UniqueIcon(static_cast<HICON>(::LoadImageA(
      ::GetModuleHandleA(nullptr), name.c_str(), IMAGE_ICON, SystemMetricForDpi(widthMetric, dpi),
      SystemMetricForDpi(heightMetric, dpi), 0)));
}

} // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {}

TForm::~TForm() {
  // One call takes the whole window tree, far cheaper than the controls going one by one,
  // each repainting the form on the way out.
  if (Handle()) {
    ::DestroyWindow(Handle());
    window_.Forget();
    for (TControl* control : controls_)
      control->WindowDestroyedWithForm();
  }
  DestroyComponents();
  Application->FormDestroyed(this);
}

std::string TForm::Caption() const { return Handle() ? WindowText(Handle()) : caption_; }

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (Handle())
    ::SetWindowTextA(Handle(), caption.c_str());
}

void TForm::Construct() {
  ReadDescription();
  BindFields();
  CreateWindows();
  for (std::size_t at = 0; at < timers_.size(); ++at)
    timers_[at]->Start(Handle(), kFirstTimerId + at);
  if (OnCreate) {
    // An error here is shown, and the form is still built.
    try {
      OnCreate(this);
    } catch (...) {
      Application->HandleException(this);
    }
  }
}

void TForm::Close() {
  if (Application->MainForm() == this)
    Application->Terminate();
  else
    ::ShowWindow(Handle(), SW_HIDE);
}

HFONT TForm::Font(int designHeight, int dpi) {
  const int height = ScaleToDpi(designHeight, dpi);
  auto& font = fonts_[height];
  if (!font)
    font = UniqueFont(::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontName));
  return font.Get();
}

TNotifyEvent TForm::Handler(const dfm::Property& property) const {
  if (property.value.kind != dfm::Value::Kind::Identifier)
    Unreadable(property.line, property.name + " must name a handler");
  for (const auto& handler : Class().handlers)
    if (handler.name == property.value.text) {
      auto& form = const_cast<TForm&>(*this);
      return [&form, call = handler.call](TObject* sender) { call(form, sender); };
    }
  Unreadable(property.line, std::string(Class().name) + " has no handler " + property.value.text);
}

void TForm::ReadDescription() {
  const std::string resource = ResourceNameOf(Class().name);
  const HRSRC found = ::FindResourceA(nullptr, resource.c_str(), MAKEINTRESOURCEA(10));
  const HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes)
    throw rtl::EResNotFound("Resource " + resource + " not found");
  const auto description = dfm::ParseFormDescription(
      {static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)});
  if (description.className != Class().name)
    Unreadable(description.line, "the description is of " + description.className);
  SetName(description.name);
  for (const auto& property : description.properties)
    if (!ReadFormProperty(property))
      Unreadable(property.line, std::string(Class().name) + " has no property " + property.name);
  for (const auto& child : description.children)
    ReadObject(child, nullptr);
}

bool TForm::ReadFormProperty(const dfm::Property& property) {
  const auto& name = property.name;
  const auto number = [&] { return CoordinateValue(property); };
  if (name == "Left")
    design_.left = number();
  else if (name == "Top")
    design_.top = number();
  else if (name == "Width")
    design_.width = number();
  else if (name == "Height")
    design_.height = number();
  else if (name == "Caption")
    caption_ = StringValue(property);
  else if (name == "Color")
    color_ = ColorValue(property);
  else if (name == "Font.Height")
    fontHeight_ = number();
  else if (name == "Font.Name") {
    if (StringValue(property) != kFontName)
      Unreadable(property.line, "the form's font must be " + std::string(kFontName));
  } else if (name == "Font.Charset")
    ExpectIdentifier(property, "DEFAULT_CHARSET");
  else if (name == "Font.Color")
    ExpectIdentifier(property, "clWindowText");
  else if (name == "Font.Style")
    ExpectIdentifier(property, "[]");
  else if (name == "Icon.ResourceName")
    iconName_ = StringValue(property);
  else if (name == "OldCreateOrder")
    ExpectIdentifier(property, "False");
  else if (name == "OnCreate")
    OnCreate = Handler(property);
  else if (name == "PixelsPerInch") {
    if (number() != kDesignDpi)
      Unreadable(property.line, "the form must be designed at 96 pixels per inch");
  } else if (name == "TextHeight")
    number();
  else
    return false;
  return true;
}

void TForm::ReadObject(const dfm::Object& object, TWinControl* parent) {
  auto component = MakeComponent(object.className, this);
  if (!component)
    Unreadable(object.line, "class " + object.className + " not found");
  if (FindComponent(object.name))
    Unreadable(object.line, "a component named " + object.name + " already exists");
  component->SetName(object.name);
  auto* control = dynamic_cast<TControl*>(component.get());
  auto* timer = dynamic_cast<TTimer*>(component.get());
  if (control)
    control->SetParent(parent);
  for (const auto& property : object.properties) {
    const bool known = control ? control->ReadProperty(property, *this)
                               : timer->ReadProperty(property, *this);
    if (!known)
      Unreadable(property.line, object.className + " has no property " + property.name);
  }
  auto* adopted = Adopt(std::move(component));
  if (control)
    controls_.push_back(control);
  else
    timers_.push_back(timer);
  auto* container = dynamic_cast<TWinControl*>(adopted);
  if (!object.children.empty() && !container)
    Unreadable(object.line, object.className + " cannot hold other controls");
  for (const auto& child : object.children)
    ReadObject(child, container);
}

void TForm::BindFields() {
  for (const auto& field : Class().fields) {
    TComponent* component = FindComponent(field.name);
    if (!component)
      throw dfm::EParserError("Error reading form description: component " +
                              std::string(field.name) + " not found");
    if (!field.bind(*this, *component))
      throw dfm::EParserError("Error reading form description: " + std::string(field.name) +
                              " is of another class");
  }
}

void TForm::CreateWindows() {
  const std::string className(Class().name);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!::GetClassInfoExA(::GetModuleHandleA(nullptr), className.c_str(), &windowClass)) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.lpszClassName = className.c_str();
    if (!::RegisterClassExA(&windowClass))
      throw rtl::Exception("Cannot register the window class " + className);
  }
  brush_ = UniqueBrush(::CreateSolidBrush(color_));
  window_ = UniqueWindow(::CreateWindowExA(
      kExStyle, className.c_str(), caption_.c_str(), kStyle, design_.left, design_.top,
      design_.width, design_.height, Application->Handle(), nullptr, ::GetModuleHandleA(nullptr),
      this));
  if (!window_)
    throw rtl::Exception("Cannot create the window " + Name());
  dpi_ = WindowDpi(Handle());
  for (const std::size_t at : CreationOrder())
    controls_[at]->CreateHandle(*this, kFirstControlId + static_cast<int>(at));
  ApplyDpi(dpi_, nullptr);
}

std::vector<std::size_t> TForm::CreationOrder() const {
  // A new child window goes below its siblings, and the dialog keys follow that order: made
  // in this order, the windows stand in tab order with no reordering afterwards. Controls
  // outside the tab order (TabOrder -1) come first, as designed; frames before what they hold.
  const auto key = [this](std::size_t at) {
    return std::pair{controls_[at]->Parent() ? 1 : 0, controls_[at]->TabOrder()};
  };
  std::vector<std::size_t> order(controls_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

void TForm::ApplyDpi(int dpi, const RECT* suggested) {
  dpi_ = dpi;
  ScrollTo(0, 0);
  for (TControl* control : controls_)
    control->ApplyLayout(*this, dpi);

  const SIZE frame96 = OuterSize({0, 0}, kDesignDpi);
  const SIZE client{ScaleToDpi(design_.width - frame96.cx, dpi),
                    ScaleToDpi(design_.height - frame96.cy, dpi)};
  const SIZE outer = OuterSize(client, dpi);
  if (suggested)
    ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  else
    ::SetWindowPos(Handle(), nullptr, ScaleToDpi(design_.left, dpi), ScaleToDpi(design_.top, dpi),
                   outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // The window lets go of the old icons only when it has the new ones.
  UniqueIcon small = LoadFormIcon(iconName_, SM_CXSMICON, SM_CYSMICON, dpi);
  UniqueIcon big = LoadFormIcon(iconName_, SM_CXICON, SM_CYICON, dpi);
  ::SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
  ::SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
  smallIcon_ = std::move(small);
  bigIcon_ = std::move(big);
  UpdateScrollBars();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm::AdoptFrame(HWND frame) { ::SetWindowSubclass(frame, FrameProc, 1, reinterpret_cast<DWORD_PTR>(this)); }

TControl* TForm::ControlOf(HWND window) const {
  for (TControl* control : controls_)
    if (control->Handle() == window)
      return control;
  return nullptr;
}

LRESULT TForm::ColorControl(HDC dc) {
  ::SetBkColor(dc, color_);
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(brush_.Get());
}

void TForm::Activated(bool active) {
  if (!active) {
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(Handle(), focus))
      savedFocus_ = focus;
    return;
  }
  // Back to the control that had the focus, or at first to the first in tab order.
  if (!savedFocus_ || !::IsWindow(savedFocus_))
    savedFocus_ = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (savedFocus_)
    ::SetFocus(savedFocus_);
}

LRESULT TForm::DefaultButton() const {
  // No button is the default: Enter presses the focused push button and nothing else.
  if (const auto* button = dynamic_cast<const TButton*>(ControlOf(::GetFocus())))
    return MAKELRESULT(::GetDlgCtrlID(button->Handle()), DC_HASDEFID);
  return 0;
}

void TForm::UpdateScrollBars() {
  // Controls keep their places when the form is resized; the rest of a form smaller than its
  // content is reached by scrolling.
  RECT client{};
  ::GetClientRect(Handle(), &client);
  int right = 0, bottom = 0;
  for (const TControl* control : controls_)
    if (!control->Parent()) {
      const auto& bounds = control->DesignBounds();
      right = std::max(right, ScaleToDpi(bounds.left + bounds.width, dpi_));
      bottom = std::max(bottom, ScaleToDpi(bounds.top + bounds.height, dpi_));
    }
  const auto setBar = [&](int bar, int extent, int page) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, extent - 1, static_cast<UINT>(page), 0, 0};
    ::SetScrollInfo(Handle(), bar, &info, TRUE);
  };
  // Showing or hiding one bar changes the client area, and with it the other bar's page:
  // set both again until the client area stays as it is.
  for (int pass = 0; pass < 3; ++pass) {
    setBar(SB_HORZ, right, client.right);
    setBar(SB_VERT, bottom, client.bottom);
    RECT settled{};
    ::GetClientRect(Handle(), &settled);
    if (::EqualRect(&settled, &client))
      break;
    client = settled;
  }
  ScrollTo(std::clamp(static_cast<int>(scroll_.x), 0, std::max(0, right - static_cast<int>(client.right))),
           std::clamp(static_cast<int>(scroll_.y), 0, std::max(0, bottom - static_cast<int>(client.bottom))));
}

void TForm::ScrollTo(int x, int y) {
  const int dx = scroll_.x - x, dy = scroll_.y - y;
  if (dx == 0 && dy == 0)
    return;
  scroll_ = {x, y};
  ::ScrollWindowEx(Handle(), dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  ::SetScrollPos(Handle(), SB_HORZ, x, TRUE);
  ::SetScrollPos(Handle(), SB_VERT, y, TRUE);
}

void TForm::Scroll(int bar, WPARAM request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ::GetScrollInfo(Handle(), bar, &info);
  int position = info.nPos;
  const int line = ScaleToDpi(16, dpi_);
  switch (LOWORD(request)) {
  case SB_LINEUP: position -= line; break;
  case SB_LINEDOWN: position += line; break;
  case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
  case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: position = info.nTrackPos; break;
  case SB_TOP: position = info.nMin; break;
  case SB_BOTTOM: position = info.nMax; break;
  default: return;
  }
  position = std::clamp(position, 0,
                        std::max(0, info.nMax - static_cast<int>(info.nPage) + 1));
  if (bar == SB_HORZ)
    ScrollTo(position, scroll_.y);
  else
    ScrollTo(scroll_.x, position);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<TForm*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form || !form->Handle())
    return ::DefWindowProcA(window, message, wParam, lParam);
  try {
    return form->Dispatch(message, wParam, lParam);
  } catch (...) {
    Application->HandleException(form);
    return 0;
  }
}

LRESULT CALLBACK TForm::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR data) noexcept {
  auto* form = reinterpret_cast<TForm*>(data);
  switch (message) {
  case WM_COMMAND:
  case WM_NOTIFY:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_DRAWITEM:
    return ::SendMessageA(form->Handle(), message, wParam, lParam);
  case WM_ERASEBKGND: {
    RECT client{};
    ::GetClientRect(window, &client);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client, form->brush_.Get());
    return 1;
  }
  default:
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
}

LRESULT TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_COMMAND:
    if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
      control->Command(HIWORD(wParam));
    return 0;
  case WM_TIMER:
    if (wParam >= kFirstTimerId && wParam < kFirstTimerId + timers_.size())
      timers_[wParam - kFirstTimerId]->Tick();
    return 0;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
    return ColorControl(reinterpret_cast<HDC>(wParam));
  case WM_ERASEBKGND: {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush_.Get());
    return 1;
  }
  case WM_DRAWITEM: {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (const auto* image = dynamic_cast<const TImage*>(ControlOf(item.hwndItem)))
      image->Draw(item, brush_.Get());
    return TRUE;
  }
  case WM_CLOSE:
    Close();
    return 0;
  case WM_ENDSESSION:
    if (wParam)
      Application->EndSession();
    return 0;
  case WM_ACTIVATE:
    Activated(LOWORD(wParam) != WA_INACTIVE);
    return 0;
  case DM_GETDEFID:
    return DefaultButton();
  case WM_SYSCOMMAND:
    if ((wParam & 0xFFF0) == SC_MINIMIZE && Application->MainForm() == this) {
      Application->Minimize();
      return 0;
    }
    break;
  case WM_SIZE:
    UpdateScrollBars();
    return 0;
  case WM_HSCROLL:
    Scroll(SB_HORZ, wParam);
    return 0;
  case WM_VSCROLL:
    Scroll(SB_VERT, wParam);
    return 0;
  case WM_DPICHANGED:
    ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
    return 0;
  default:
    break;
  }
  return ::DefWindowProcA(Handle(), message, wParam, lParam);
}

} // namespace forms
