// The screen in pixels: size, the safe area (origin bottom-left) and a resize notice. The
// window backend (or a test) sets them; UI fitting reads them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Subscription.h"

namespace engine {

class Screen {
 public:
  Screen(int width, int height) : width_(width), height_(height), safeArea_(0, 0, width, height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  float dpi() const { return dpi_; }
  void SetDpi(float dpi) { dpi_ = dpi; }
  const Rect& safeArea() const { return safeArea_; }

  // Changes the size; the safe area becomes the whole screen unless given. Notifies listeners
  // when anything changed.
  void SetSize(int width, int height);
  void SetSize(int width, int height, Rect safeArea);
  void SetSafeArea(Rect safeArea);

  Subscription OnResize(std::function<void(const Screen&)> listener);

 private:
  void Notify();
  int width_, height_;
  float dpi_ = 160;
  Rect safeArea_;
  struct Listener {
    int id;
    std::function<void(const Screen&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
