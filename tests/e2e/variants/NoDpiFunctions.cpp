// The program as a system before Windows 10 1607 runs it: none of the per-DPI functions of
// user32 and shcore is there. Linked ahead of the window layer, this table takes the place of
// the one the system's functions fill.
#include "forms/DpiFunctions.h"

namespace forms {

const DpiFunctions& SystemDpiFunctions() {
  static const DpiFunctions none;
  return none;
}

} // namespace forms
