// A sequence: tweens, intervals and callbacks laid out on one timeline and run by it. Nested
// tweens lose their own place in the manager: the sequence moves their clocks. A nested
// tween's delay becomes part of its place; an endless nested tween plays one loop. A nested
// tween whose target died is skipped silently while the rest of the sequence goes on.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  explicit Sequence(TweenManager& manager);

  // Each returns false (and changes nothing) when the sequence has already started or the
  // tween cannot be nested (already nested, started, or the sequence itself).
  bool Append(Tween* tween);
  bool Join(Tween* tween);  // at the start of the previous append or join
  bool Insert(float at, Tween* tween);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(float at, std::function<void()> callback);

  template <typename F>
  void ForEachChild(F&& f) const {
    for (const Item& item : items_)
      if (item.tween) f(item.tween);
  }

 protected:
  void ApplyValue(int loop, float eased, float linear) override;
  void OnLoopEntered(int loop, bool forward) override;
  void OnClockReset() override { local_ = -1.0; }

 private:
  struct Item {
    Tween* tween = nullptr;
    std::function<void()> callback;
    double at = 0.0;
    double span = 0.0;
  };
  bool CanAdd(Tween* tween) const;
  bool Place(double at, Tween* tween);
  void RunTo(double t, bool fireCallbacks);

  std::vector<Item> items_;
  double lastPlaced_ = 0.0;
  double local_ = -1.0;  // last timeline point shown; -1 = before the start
};

}  // namespace engine
