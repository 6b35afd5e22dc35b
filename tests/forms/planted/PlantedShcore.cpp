// A shcore.dll as a card could hold one beside the program: any process that loads it says so
// on its standard error, and the load fails, so that a test cannot miss it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH)
    return TRUE;
  const char message[] = "the shcore.dll planted beside the program was loaded\n";
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), message, sizeof message - 1, &written, nullptr);
  return FALSE;
}
