#include "forms/Handles.h"

namespace forms {

namespace {
int live = 0;
}

int LiveHandles() {
  return live;
}
void CountHandle(int change) {
  live += change;
}

} // namespace forms
