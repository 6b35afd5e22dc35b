#include "forms/DpiFunctions.h"

namespace forms {

const DpiFunctions& SystemDpiFunctions() {
  static const DpiFunctions functions = LookUpDpiFunctions(::GetModuleHandleA("user32.dll"));
  return functions;
}

} // namespace forms
