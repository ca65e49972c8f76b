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
