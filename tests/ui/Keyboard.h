#pragma once
#include <windows.h>

#include <initializer_list>

namespace ui_testing {

// Real key strokes through the system's input queue, as a user types them; they go to the
// foreground window.
class Keyboard {
public:
  Keyboard();
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Presses and releases `key` while `modifiers` are held, then handles messages until the
  // program has taken the release (or has ended its loop); false if it never did.
  bool Press(WORD key, std::initializer_list<WORD> modifiers = {});

private:
  HHOOK hook_;
};

} // namespace ui_testing
