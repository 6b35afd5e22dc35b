#include "e2e/Desktop.h"

namespace e2e {

namespace {

struct Search {
  DWORD process;
  std::string_view className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  if (ProcessOf(window) == search.process && ClassOf(window) == search.className)
    search.found.push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  if (ClassOf(window) == search.className)
    search.found.push_back(window);
  return TRUE;
}

} // namespace

std::string ClassOf(HWND window) {
  char name[256] = {};
  const int length = ::GetClassNameA(window, name, sizeof name);
  return std::string(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kPatience, &length))
    return {};
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kPatience, &copied))
    return {};
  text.resize(copied);
  return text;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  return process;
}

std::vector<HWND> TopLevelWindows(DWORD process, std::string_view className) {
  Search search{process, className, {}};
  ::EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND TopLevelWindow(DWORD process, std::string_view className) {
  const auto found = TopLevelWindows(process, className);
  return found.empty() ? nullptr : found.front();
}

std::vector<HWND> Descendants(HWND parent, std::string_view className) {
  Search search{0, className, {}};
  ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Control(HWND parent, std::string_view className, std::string_view text) {
  for (const HWND control : Descendants(parent, className))
    if (TextOf(control) == text)
      return control;
  return nullptr;
}

HWND WaitForVisibleForm(const Program& program, DWORD patience) {
  HWND form = nullptr;
  WaitUntil(
      [&] {
        form = TopLevelWindow(program.Id(), "TForm1");
        return form && ::IsWindowVisible(form);
      },
      patience);
  return form && ::IsWindowVisible(form) ? form : nullptr;
}

RECT ScreenRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

RECT RectInParent(HWND control) {
  RECT rect = ScreenRect(control);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

} // namespace e2e
