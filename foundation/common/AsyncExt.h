// Walks a list one element at a time where each step finishes through a callback: the client
// host starts its modules in turn with it. `block(element, next)` is called for each element;
// it calls `next` when done (at once or later); after the last element `cb` runs. A block
// that calls `next` before returning runs the walk inside one call chain.
//
// Each `next` counts once: calling it again is ignored, so a careless block can neither skip
// elements nor make `cb` run twice.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class AsyncExt {
 public:
  // The read position over the list it was made for.
  template <typename T>
  class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
   public:
    using Block = std::function<void(const T&, std::function<void()>)>;
    AsyncLoop(std::vector<T> list, Block block, std::function<void()> cb)
        : list_(std::move(list)), block_(std::move(block)), cb_(std::move(cb)) {}

    // Advances the read position: calls `cb` past the end, else `block` on the element.
    void Step() {
      if (position_ >= list_.size()) {
        if (cb_) cb_();
        return;
      }
      const size_t index = position_++;
      auto self = this->shared_from_this();
      auto used = std::make_shared<bool>(false);
      block_(list_[index], [self, used] {
        if (*used) return;
        *used = true;
        self->Step();
      });
    }

   private:
    std::vector<T> list_;
    size_t position_ = 0;
    Block block_;
    std::function<void()> cb_;
  };

  template <typename T>
  static void ForEachAsync(std::vector<T> list, typename AsyncLoop<T>::Block block,
                           std::function<void()> cb) {
    auto loop = std::make_shared<AsyncLoop<T>>(std::move(list), std::move(block), std::move(cb));
    loop->Step();
  }
};
