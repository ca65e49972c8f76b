// Screen size, safe area and resize listeners.
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  SetSize(width, height, Rect(0, 0, width, height));
}

void Screen::SetSize(int width, int height, Rect safeArea) {
  // Setting the same values again is silent. Otherwise all three are stored before Notify, so
  // listeners read the new state.
  if (width == width_ && height == height_ && safeArea == safeArea_) return;
  width_ = width;
  height_ = height;
  safeArea_ = safeArea;
  Notify();
}

void Screen::SetSafeArea(Rect safeArea) {
  if (safeArea == safeArea_) return;
  safeArea_ = safeArea;
  Notify();
}

void Screen::Notify() {
  // Copy: a listener may subscribe or unsubscribe while being told.
  auto copy = listeners_;
  for (auto& l : copy) {
    // Skips a listener that an earlier one removed during this pass.
    bool still =
        std::any_of(listeners_.begin(), listeners_.end(), [&](auto& x) { return x.id == l.id; });
    if (still) l.fn(*this);
  }
}

Subscription Screen::OnResize(std::function<void(const Screen&)> listener) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  // Removal searches by id because erasing other listeners shifts positions. alive_ expires with
  // the Screen, after which the Subscription no longer runs this lambda and its captured pointer.
  return Subscription(
      alive_, [this, id] { std::erase_if(listeners_, [id](auto& l) { return l.id == id; }); });
}

}  // namespace engine
