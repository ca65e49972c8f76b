// A UI-style event: bindings set by templates (a target component and one of its registered
// methods) followed by listeners added in code. Bindings to a destroyed target are skipped.
// Invoking copies the lists first, so a handler may add or remove handlers (they take effect
// from the next call).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  struct Binding {
    Ref<Component> target;
    std::string method;  // for diagnostics
    std::function<void(Component&, Args...)> call;
  };

  Event() = default;
  // Copies keep the template bindings but not the listeners added in code: those were made
  // for the original (a cloned button must not call its original's handlers).
  Event(const Event& o) : bindings_(o.bindings_) {}
  Event& operator=(const Event& o) {
    bindings_ = o.bindings_;
    listeners_.clear();
    return *this;
  }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  int AddListener(Listener fn) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }  // bindings stay, as in templates
  void AddBinding(Binding b) { bindings_.push_back(std::move(b)); }
  const std::vector<Binding>& bindings() const { return bindings_; }
  // After a clone: bindings to parts of the original point at the clone's (`map` gives the
  // clone of a Component*, or nullptr). Listeners added in code are not copied by clones.
  template <typename Map>
  void RemapBindings(const Map& map) {
    for (auto& b : bindings_)
      if (Component* c = b.target.Get())
        if (void* n = map(c)) b.target = static_cast<Component*>(n);
  }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto bindings = bindings_;
    for (auto& b : bindings)
      if (Component* c = b.target.Get()) b.call(*c, args...);
    auto listeners = listeners_;
    for (auto& l : listeners) l.second(args...);
  }

 private:
  std::vector<Binding> bindings_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
