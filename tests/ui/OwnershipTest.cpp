// The application window behind the form: it owns the form, has no size of its own, carries
// the program's title, and like the form it shows the program's icon.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "Probe.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

// The icon's pixels drawn on a magenta background, so that its transparency shows too.
std::vector<DWORD> Pixels(HICON icon, int size) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC dc = ::CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = ::SelectObject(dc, bitmap);
  const HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
  const RECT all{0, 0, size, size};
  ::FillRect(dc, &all, magenta);
  if (icon)
    ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  ::GdiFlush();
  const auto* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + size * size);
  ::SelectObject(dc, previous);
  ::DeleteObject(magenta);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  return pixels;
}

std::vector<DWORD> ResourcePixels(const char* name, int size) {
  const auto icon = static_cast<HICON>(
      ::LoadImageA(::GetModuleHandleA(nullptr), name, IMAGE_ICON, size, size, 0));
  EXPECT_NE(icon, nullptr) << name;
  auto pixels = Pixels(icon, size);
  ::DestroyIcon(icon);
  return pixels;
}

class UiOwnership : public OpenFormTest {};

TEST_F(UiOwnership, TheApplicationWindowOwnsTheFormAndHasNoSize) {
  const HWND application = Application->Handle();
  EXPECT_EQ(::GetWindow(Form1->Handle(), GW_OWNER), application);
  EXPECT_EQ(ClassName(application), "TApplication");
  EXPECT_TRUE(::IsWindowVisible(application)) << "it carries the task-bar button";
  const Box box = ScreenRect(application);
  EXPECT_EQ(box.width, 0);
  EXPECT_EQ(box.height, 0);
  // The title comes from the program file's name: ui_tests.exe.
  EXPECT_EQ(Application->Title(), "ui_tests");
  EXPECT_EQ(WindowText(application), "ui_tests");
  EXPECT_EQ(WindowText(Form1->Handle()), "KLV-305D Derira ZED Setup Ver1.0");
}

TEST_F(UiOwnership, BothWindowsShowTheProgramIcon) {
  const int big = ::GetSystemMetrics(SM_CXICON), small = ::GetSystemMetrics(SM_CXSMICON);
  ASSERT_NE(ResourcePixels("MAINICON", big), ResourcePixels("PICTURE", big))
      << "the comparison cannot tell icons apart";
  const auto formIcon = [](WPARAM which) {
    return reinterpret_cast<HICON>(::SendMessageA(Form1->Handle(), WM_GETICON, which, 0));
  };
  EXPECT_EQ(Pixels(formIcon(ICON_BIG), big), ResourcePixels("MAINICON", big));
  EXPECT_EQ(Pixels(formIcon(ICON_SMALL), small), ResourcePixels("MAINICON", small));
  const auto applicationIcon =
      reinterpret_cast<HICON>(::GetClassLongPtrA(Application->Handle(), GCLP_HICON));
  EXPECT_EQ(Pixels(applicationIcon, big), ResourcePixels("MAINICON", big));
}

} // namespace
} // namespace ui_testing
