// Conversions between the number kinds as the typed accessors apply them: int widens; long to
// int keeps the low 32 bits; float/double to int or long truncate toward zero and saturate at
// the type's limits, NaN giving 0 (so every conversion has a defined result). Also the value
// equality and hash the number tokens use (NaN equals NaN, 0 equals -0, as Equals does).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace QPlugin::Data::Json::NumberConvert {

template <class I, class F>
I TruncateSaturated(F v) {
  if (std::isnan(v)) return 0;
  // Both limits are powers of two, so these bounds are exact in every float type.
  constexpr F lo = static_cast<F>(std::numeric_limits<I>::min());
  constexpr F hi = -lo;
  if (v <= lo) return std::numeric_limits<I>::min();
  if (v >= hi) return std::numeric_limits<I>::max();
  return static_cast<I>(v);
}

template <class T>
int32_t ToInt(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return TruncateSaturated<int32_t>(v);
  } else {
    return static_cast<int32_t>(v);  // low 32 bits (modular since C++20)
  }
}

template <class T>
int64_t ToLong(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return TruncateSaturated<int64_t>(v);
  } else {
    return static_cast<int64_t>(v);
  }
}

template <class T>
bool SameValue(T a, T b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <class T>
size_t Hash(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    if (v == 0) return 0;  // 0 and -0 are equal
    if (std::isnan(v)) return 1;
  }
  return std::hash<T>{}(v);
}

}  // namespace QPlugin::Data::Json::NumberConvert
