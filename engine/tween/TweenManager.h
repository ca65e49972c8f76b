// The tween facility: creates and owns every tween, moves them once a frame (the frame's tween
// phase calls Update), and answers kill/complete requests by handle or by target. Tweens made
// during an update start moving in the next one. A tween whose target died (its liveness
// predicate says so) is dropped without calling anything. One manager serves a world; the
// process-wide default one is what the shortcut functions use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager the shortcut functions use; none until one is set.
  static TweenManager* Default();
  static void SetDefault(TweenManager* manager);

  // Ease of tweens that set none (sequences default to Linear).
  Ease defaultEase = Ease::OutQuad;

  // ---- creation ----
  template <typename T>
  TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                 float duration) {
    return Adopt(
        std::make_unique<Tweener<T>>(*this, std::move(getter), std::move(setter), end, duration));
  }
  TweenHandle Shake(std::function<ShakeTweener::Vec()> getter,
                    std::function<void(const ShakeTweener::Vec&)> setter, float duration,
                    ShakeSettings settings = {});
  SequenceHandle CreateSequence();
  // A tween that only waits `seconds` (then completes): a timer with tween semantics.
  TweenHandle Interval(float seconds);

  // ---- the frame ----
  // Moves every playing tween by gameDt (real-time ones by realDt).
  void Update(float gameDt, float realDt);
  // True while a playing tween with an end exists (endless and paused ones do not count).
  bool HasPendingFinite() const;
  size_t ActiveCount() const;

  // ---- control ----
  // By target; each returns how many top-level tweens it touched. Nested tweens of that
  // target are killed too (their sequence skips them) but not counted.
  int KillTarget(uint64_t target, bool complete = false);
  int CompleteTarget(uint64_t target);
  bool IsTweening(uint64_t target) const;
  void KillAll(bool complete = false);

  // Random source of the shakes, seedable for deterministic tests.
  void SetSeed(uint32_t seed) { rng_.seed(seed); }
  float RandomRange(float min, float max);

  // ---- used by TweenHandle ----
  Tween* Find(uint64_t id) const;
  void Kill(Tween* tween, bool complete);
  void Complete(Tween* tween);
  void Restart(Tween* tween, bool includeDelay);
  void Rewind(Tween* tween);
  void Goto(Tween* tween, float seconds);
  const std::shared_ptr<int>& LifeToken() const { return life_; }

 private:
  struct Slot {
    std::unique_ptr<Tween> tween;
    uint32_t generation = 1;
  };
  TweenHandle Adopt(std::unique_ptr<Tween> tween);
  void Advance(Tween* tween, float dt);
  void KillNow(Tween* tween, bool silent);
  void Free(Tween* tween);
  void Sweep();
  void EndBusy();

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Tween*> active_;   // top-level tweens, in creation order
  std::vector<Tween*> pending_;  // made since the last update began
  std::shared_ptr<int> life_;
  std::minstd_rand rng_{12345u};
  int busy_ = 0;  // > 0 while tween code runs: frees wait until it is 0
  bool dirty_ = false;
};

}  // namespace engine
