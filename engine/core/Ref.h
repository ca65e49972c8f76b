// engine::Ref<T>: a generational handle to an Object or a Component that reads as none the
// moment its target is destroyed. Hold these across frames, never raw pointers.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/HandleTable.h"

namespace engine {

class Object;
class Component;

template <typename T>
class Ref {
 public:
  // T may be incomplete where a Ref<T> is declared; it must be complete where it is read.
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: `Ref<T> r = nullptr;` reads naturally
  Ref(T* target) {        // NOLINT: a live pointer converts implicitly
    if (target) id_ = target->HandleId();
  }
  template <typename U,
            typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.Id()) {}  // NOLINT: up-casts are implicit

  // The target, or nullptr once it has been destroyed.
  T* Get() const {
    static_assert(std::disjunction_v<std::is_same<std::remove_const_t<T>, Object>,
                                     std::is_base_of<Component, std::remove_const_t<T>>>,
                  "Ref<T> holds an engine::Object or a Component type");
    void* p = HandleTable::Instance().Get(id_);
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
      return static_cast<T*>(p);
    } else {
      return static_cast<T*>(static_cast<Component*>(p));
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNone() const { return Get() == nullptr; }
  void Reset() { id_ = {}; }

  HandleTable::Id Id() const { return id_; }
  // Identity comparison: two handles of the same target are equal even after it died.
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(std::nullptr_t) const { return IsNone(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  template <typename U>
  friend class Ref;
  template <typename U, typename V>
  friend Ref<U> RefCast(const Ref<V>&);
  HandleTable::Id id_;
};

// Down-cast of a component handle; none when the target is not a U (or is gone).
template <typename U, typename V>
Ref<U> RefCast(const Ref<V>& r) {
  if constexpr (std::is_same_v<U, Object> || std::is_same_v<V, Object>) {
    static_assert(std::is_same_v<U, V>, "objects and components do not cast to each other");
    return r;
  } else {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
  }
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return (static_cast<size_t>(r.Id().index) << 32) ^ r.Id().generation;
  }
};
