#pragma once
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ui_testing {

// A message box of this process as the user saw it.
struct SeenBox {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;
  HWND owner = nullptr;
  bool errorIcon = false;   // an icon control showing the system's error icon
  bool formEnabled = true;  // whether the watched form took input while the box was open
};

// Watches, on a thread of its own, for message boxes of this process while the test's thread
// sits in one: records each and presses its OK button, so that the modal box returns.
class MessageBoxWatcher {
public:
  explicit MessageBoxWatcher(HWND form);
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // Stops watching and returns every box seen, in order.
  std::vector<SeenBox> Stop();

private:
  void Watch();
  void Answer(HWND box);

  HWND form_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<SeenBox> seen_;
  std::thread thread_;
};

} // namespace ui_testing
