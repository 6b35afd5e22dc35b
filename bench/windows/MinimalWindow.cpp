// The baseline ZedSetup.exe is measured against: a plain Win32 program with one top-level
// window of the main form's outer size, the same native controls as its form description
// (7 labels, 1 picture, 3 push buttons, 1 edit, 5 group boxes, 11 radio buttons) and a 1 s
// timer that puts the local time in the edit. Nothing else: no resources, no fonts of its
// own, no layout code. "Create configuration file" writes two files of the program's sizes
// the program's way (a uniquely named temporary file in the folder, flushed to the device,
// then moved over the target) and closes the window.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kCreateButton = 100, kClockEdit = 101;
constexpr UINT_PTR kClockTimer = 1;
constexpr DWORD kStatic = SS_LEFT, kPicture = SS_ICON, kPush = BS_PUSHBUTTON | WS_TABSTOP,
                kFrame = BS_GROUPBOX, kRadio = BS_AUTORADIOBUTTON;

struct Control {
  const char* windowClass;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  int id;
};

// Where the form description puts them; radio buttons at their frames' offsets.
constexpr Control kControls[] = {
    {"STATIC", "Configuration Utility for Derira ZED", kStatic, 0, 136, 16, 500, 37, 0},
    {"STATIC", "", kPicture, 0, 704, 8, 73, 57, 0},
    {"STATIC", "Date&&Time Sync.", kStatic, 0, 40, 104, 146, 24, 0},
    {"STATIC", "Video Frame Size", kStatic, 0, 40, 328, 151, 24, 0},
    {"STATIC", "Time Stamp", kStatic, 0, 472, 104, 101, 24, 0},
    {"STATIC", "Video Quality", kStatic, 0, 40, 208, 112, 24, 0},
    {"STATIC", "Optical Sourec Freq.", kStatic, 0, 472, 208, 174, 24, 0},
    {"STATIC", "Color", kStatic, 0, 480, 328, 45, 24, 0},
    {"BUTTON", "Create configuration file", kPush, 0, 96, 504, 225, 33, kCreateButton},
    {"BUTTON", "Exit", kPush, 0, 384, 504, 137, 33, 0},
    {"BUTTON", "Default setting", kPush, 0, 576, 504, 225, 33, 0},
    {"EDIT", "   ", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 56, 152, 337, 37, kClockEdit},
    {"BUTTON", "", kFrame, 0, 40, 384, 385, 49, 0},
    {"BUTTON", "1080p@30", kRadio | WS_GROUP, 0, 88, 405, 113, 17, 0},
    {"BUTTON", "720p@60", kRadio, 0, 296, 405, 113, 17, 0},
    {"BUTTON", "", kFrame, 0, 472, 144, 385, 49, 0},
    {"BUTTON", "Enable", kRadio | WS_GROUP, 0, 528, 163, 113, 17, 0},
    {"BUTTON", " Disable", kRadio, 0, 728, 163, 113, 17, 0},
    {"BUTTON", "", kFrame, 0, 40, 248, 385, 49, 0},
    {"BUTTON", "Super Fine", kRadio | WS_GROUP, 0, 88, 267, 113, 17, 0},
    {"BUTTON", "Fine", kRadio, 0, 296, 267, 113, 17, 0},
    {"BUTTON", "", kFrame, 0, 472, 384, 385, 49, 0},
    {"BUTTON", "Natural", kRadio | WS_GROUP, 0, 496, 403, 113, 17, 0},
    {"BUTTON", "Vivid", kRadio, 0, 632, 403, 113, 17, 0},
    {"BUTTON", "Pale", kRadio, 0, 752, 403, 80, 17, 0},
    {"BUTTON", "", kFrame, 0, 472, 248, 385, 49, 0},
    {"BUTTON", "50Hz", kRadio | WS_GROUP, 0, 528, 267, 113, 17, 0},
    {"BUTTON", "60Hz", kRadio, 0, 728, 267, 113, 17, 0},
};

HWND clockEdit = nullptr;

class FileHandle {
public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    const bool closed = !Valid() || ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

private:
  HANDLE handle_;
};

// `size` bytes of text lines.
std::string Lines(std::size_t size) {
  std::string text;
  while (text.size() < size)
    text += "Setting=0\r\n";
  text.resize(size);
  return text;
}

bool WriteWholeFile(const char* name, const std::string& text) {
  char temporary[MAX_PATH];
  for (DWORD attempt = 0;; ++attempt) {
    std::snprintf(temporary, sizeof temporary, "~min%08lx.tmp",
                  ::GetTickCount() ^ (::GetCurrentProcessId() << 16) ^ attempt);
    FileHandle file(::CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
      if (::GetLastError() == ERROR_FILE_EXISTS && attempt < 100)
        continue;
      return false;
    }
    DWORD written = 0;
    const bool ok =
        ::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size() && ::FlushFileBuffers(file.Get()) && file.Close();
    return (ok && ::MoveFileExA(temporary, name, MOVEFILE_REPLACE_EXISTING)) ||
           (::DeleteFileA(temporary), false);
  }
}

void ShowClock() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  char text[40];
  std::snprintf(text, sizeof text, "       %04u:%02u:%02u  %02u:%02u:%02u", now.wYear, now.wMonth,
                now.wDay, now.wHour, now.wMinute, now.wSecond);
  ::SetWindowTextA(clockEdit, text);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE: {
    const HINSTANCE instance = reinterpret_cast<CREATESTRUCTA*>(lParam)->hInstance;
    for (const Control& control : kControls) {
      const HWND child = ::CreateWindowExA(
          control.exStyle, control.windowClass, control.text, WS_CHILD | WS_VISIBLE | control.style,
          control.x, control.y, control.width, control.height, window,
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
      if (control.style == kPicture)
        ::SendMessageA(child, STM_SETICON,
                       reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_APPLICATION)), 0);
      if (control.id == kClockEdit)
        clockEdit = child;
    }
    ::SetTimer(window, kClockTimer, 1000, nullptr);
    return 0;
  }
  case WM_TIMER:
    ShowClock();
    return 0;
  case WM_COMMAND:
    if (LOWORD(wParam) == kCreateButton && HIWORD(wParam) == BN_CLICKED &&
        WriteWholeFile("usercfg.txt", Lines(200)) && WriteWholeFile("Save Config.txt", Lines(60)))
      ::DestroyWindow(window);
    return 0;
  case WM_DESTROY:
    ::KillTimer(window, kClockTimer);
    ::PostQuitMessage(0);
    return 0;
  default:
    return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "ZedBenchMinimal";
  if (!::RegisterClassA(&windowClass))
    return 1;
  const HWND window =
      ::CreateWindowExA(0, windowClass.lpszClassName, "Minimal window", WS_OVERLAPPEDWINDOW, 170,
                        133, 929, 607, nullptr, nullptr, instance, nullptr);
  if (!window)
    return 1;
  ::ShowWindow(window, show);
  ::UpdateWindow(window);
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
