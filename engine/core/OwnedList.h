// Taking one element out of a list of owners by its raw pointer: what tree edits (re-parenting,
// reordering, destruction) do to the children, components and roots they move.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

// The owner of `item`, removed from `list`; nullptr when `item` isn't in it.
template <typename T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
  auto it = std::find_if(list.begin(), list.end(), [item](auto& p) { return p.get() == item; });
  if (it == list.end()) return nullptr;
  auto owned = std::move(*it);
  list.erase(it);
  return owned;
}

}  // namespace engine
