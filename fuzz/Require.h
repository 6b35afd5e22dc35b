#pragma once
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A disagreement is a finding: libFuzzer keeps the input that caused it.
inline void Require(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

} // namespace fuzz
