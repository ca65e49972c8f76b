/*
 * Builds the decimal texts on the first lookup and keeps them in one table for the rest of the
 * program, so pointers handed out stay valid.
 */
#include "foundation/common/FastIntToString.h"

#include <array>

namespace {

const std::array<std::string, FastIntToString::kMax - FastIntToString::kMin + 1>& Table() {
  static const auto table = [] {
    std::array<std::string, FastIntToString::kMax - FastIntToString::kMin + 1> t;
    for (int i = FastIntToString::kMin; i <= FastIntToString::kMax; ++i)
      t[i - FastIntToString::kMin] = std::to_string(i);
    return t;
  }();
  return table;
}

}  // namespace

const std::string* FastIntToString::Cached(int i) {
  if (i < kMin || i > kMax) return nullptr;
  // -100 lands in slot 0 and 100 in slot 200.
  return &Table()[i - kMin];
}

std::string FastIntToString::ToStringFast(int i) {
  if (const std::string* s = Cached(i)) return *s;
  return std::to_string(i);
}
