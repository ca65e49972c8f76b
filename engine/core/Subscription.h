// A removable registration (frame hook, listener, notice): removes itself when destroyed
// unless Release()d. Safe to outlive the World it came from.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> alive, std::function<void()> remove)
      : alive_(std::move(alive)), remove_(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept { *this = std::move(o); }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Remove();
      alive_ = std::move(o.alive_);
      remove_ = std::move(o.remove_);
      o.remove_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Remove(); }

  // Removes the registration now (no-op when already removed or its owner is gone).
  void Remove() {
    if (remove_ && !alive_.expired()) remove_();
    remove_ = nullptr;
  }
  // Keeps the registration for the owner's lifetime; this handle forgets it.
  void Release() { remove_ = nullptr; }
  bool active() const { return remove_ && !alive_.expired(); }

 private:
  std::weak_ptr<void> alive_;
  std::function<void()> remove_;
};

}  // namespace engine
