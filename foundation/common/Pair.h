// A two-field record, `left` and `right`, set by its constructor and freely assignable. It has
// no equality of its own: where identity matters (the data controller's list of tile pictures
// and their counts) callers hold pairs by pointer and compare those. Pair<T> is the one-type
// form, Pair<T, T>.
#pragma once

#include <utility>

template <typename T1, typename T2 = T1>
struct Pair {
  T1 left{};
  T2 right{};

  Pair() = default;
  Pair(T1 left_, T2 right_) : left(std::move(left_)), right(std::move(right_)) {}
};
