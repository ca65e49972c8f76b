// The base of single-instance components: the instance registers itself when it is created
// (Awake) and clears itself when it is destroyed (OnDestroy), only if it is still the one.
// The latest created wins; nothing is created on demand, and Ins() is none while no instance
// exists. Derived classes that override Awake or OnDestroy call the base versions.
#pragma once

#include "engine/core/Component.h"

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Ins() { return _instance; }

  void Awake() override {
    _instance = static_cast<T*>(this);
    _base = this;
  }
  void OnDestroy() override { ClearIfThis(); }

 protected:
  Singleton() = default;
  // Also cleared here so that a world torn down without destroy calls leaves no dangling slot.
  ~Singleton() override { ClearIfThis(); }

 private:
  // Compared as the base: in the destructor the derived part is already gone.
  void ClearIfThis() {
    if (_base == this) {
      _instance = nullptr;
      _base = nullptr;
    }
  }
  static inline T* _instance = nullptr;
  static inline Singleton* _base = nullptr;
};
