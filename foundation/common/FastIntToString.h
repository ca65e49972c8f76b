// Decimal texts of small integers made once and shared: a counter or score step shown every
// frame makes no new text. The texts of -100..100 are filled on first use.
#pragma once

#include <string>

class FastIntToString {
 public:
  static constexpr int kMin = -100;
  static constexpr int kMax = 100;

  // The cached text for kMin <= i <= kMax, else the decimal text made on the spot.
  static std::string ToStringFast(int i);
  // The shared cached text, or nullptr outside the cached range.
  static const std::string* Cached(int i);
};
