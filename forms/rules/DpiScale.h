#pragma once

namespace forms {

inline constexpr int kDesignDpi = 96;

// A 96-dpi design value at `dpi`, rounded half away from zero as MulDiv does.
constexpr int ScaleToDpi(int value, int dpi) {
  const long long product = static_cast<long long>(value) * dpi;
  const long long half = kDesignDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                       : -((-product + half) / kDesignDpi));
}

} // namespace forms
