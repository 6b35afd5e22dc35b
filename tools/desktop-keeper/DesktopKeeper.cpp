// Holds wine's virtual desktop open for a whole test run. Wine closes the desktop a second
// after its last user process leaves, and every GUI test would then pay about 1.5 s to
// bring it back, with the desktop process holding that test's output pipe meanwhile.
// This program owns no window, so it changes nothing a test can see; `wineserver -k`
// ends it with the run.
#include <windows.h>

#include <cstdio>

int main() {
  if (GetDesktopWindow() == nullptr) {
    return 1;
  }
  // The caller waits for this line: from now on the desktop is up.
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
