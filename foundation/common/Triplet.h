// A three-component value tuple, compared and hashed by its components. The level model keys
// its cells by Triplet<int, int, int> of (x, y, floor).
#pragma once

#include <cstddef>
#include <functional>

template <typename T1, typename T2, typename T3>
struct Triplet {
  T1 one{};
  T2 two{};
  T3 three{};

  Triplet() = default;
  Triplet(T1 one_, T2 two_, T3 three_)
      : one(std::move(one_)), two(std::move(two_)), three(std::move(three_)) {}

  friend bool operator==(const Triplet& a, const Triplet& b) {
    return a.one == b.one && a.two == b.two && a.three == b.three;
  }
  friend bool operator!=(const Triplet& a, const Triplet& b) { return !(a == b); }
};

template <typename T1, typename T2, typename T3>
struct std::hash<Triplet<T1, T2, T3>> {
  size_t operator()(const Triplet<T1, T2, T3>& t) const noexcept {
    size_t h = std::hash<T1>{}(t.one);
    h = h * 1000003u ^ std::hash<T2>{}(t.two);
    h = h * 1000003u ^ std::hash<T3>{}(t.three);
    return h;
  }
};
