// A process-wide event that hands the remote configuration to its subscribers. Subscribing
// returns a handle that ends the subscription when it goes; raising copies the list first,
// so a subscriber may subscribe or unsubscribe others (from the next raise on).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/Json.h"

namespace QPlugin::QGameCenter {

class ConfigInitedEvent {
 public:
  using Listener = std::function<void(const Data::Json::JObjectPtr& config)>;

  engine::Subscription Subscribe(Listener listener) {
    int id = state_->nextId++;
    state_->listeners.emplace_back(id, std::move(listener));
    std::weak_ptr<State> weak = state_;
    return engine::Subscription(weak, [weak, id] {
      if (auto s = weak.lock())
        std::erase_if(s->listeners, [id](const auto& l) { return l.first == id; });
    });
  }
  bool HasSubscribers() const { return !state_->listeners.empty(); }
  void Invoke(const Data::Json::JObjectPtr& config) const {
    auto listeners = state_->listeners;
    for (auto& [id, fn] : listeners) fn(config);
  }

 private:
  struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace QPlugin::QGameCenter
