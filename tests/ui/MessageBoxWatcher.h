#pragma once
#include <windows.h>

#include <atomic>
#include <chrono>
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
  bool errorIcon = false;  // an icon control showing the system's error icon
  bool formEnabled = true; // whether the watched form took input while the box was open
  int mostOpenAtOnce = 1;  // the most boxes of this process on screen while this one was
  std::vector<std::string> watchedTexts; // the watched control's texts while it was open
};

struct WatchOptions {
  // How long each box stays open before its OK button is pressed.
  std::chrono::milliseconds holdOpen{0};
  // A control whose text is read, every 50 ms, while a box is held open.
  HWND watched = nullptr;
};

// Watches, on a thread of its own, for message boxes of this process while the test's thread
// sits in one: records each and presses its OK button, so that the modal box returns.
class MessageBoxWatcher {
public:
  explicit MessageBoxWatcher(HWND form, WatchOptions options = {});
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // Stops watching and returns every box seen, in order.
  std::vector<SeenBox> Stop();
  // How many boxes have been answered so far.
  std::size_t Answered();

private:
  void Watch();
  void Answer(HWND box);

  void HoldOpen(HWND box, SeenBox& seen);

  HWND form_;
  WatchOptions options_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> answered_{0};
  std::mutex mutex_;
  std::vector<SeenBox> seen_;
  std::thread thread_;
};

} // namespace ui_testing
