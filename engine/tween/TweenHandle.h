// Handles to tweens and sequences: small values that read as invalid once their tween is
// killed (or its manager is gone), so holding one across frames is safe. Setters chain:
//   manager.To<float>(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
// Every call on an invalid handle does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint64_t id);

  // The tween exists and has not been killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  uint64_t Id() const { return id_; }
  bool operator==(const TweenHandle& other) const { return id_ == other.id_; }

  // ---- settings ----
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetEase(Ease ease, EaseParams params);
  TweenHandle& SetEase(std::function<float(float)> curve);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetUpdate(bool realTime);
  TweenHandle& SetTarget(uint64_t target, std::function<bool()> alive = {});
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& SetRelative(bool relative = true);
  // Runs from the given end value to the current value, showing the start at once.
  TweenHandle& From(bool relative = false);

  TweenHandle& OnStart(std::function<void()> f);
  TweenHandle& OnUpdate(std::function<void()> f);
  TweenHandle& OnStepComplete(std::function<void()> f);
  TweenHandle& OnComplete(std::function<void()> f);
  TweenHandle& OnKill(std::function<void()> f);
  TweenHandle& OnRewind(std::function<void()> f);
  // Removes and returns the completion callback, to hand it to another tween.
  std::function<void()> TakeOnComplete();

  // ---- control ----
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay = true);
  void Rewind();
  void Goto(float seconds);

  // ---- state (zero/false when invalid) ----
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed() const;
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  Tween* Get() const;

 protected:
  TweenManager* manager_ = nullptr;
  std::weak_ptr<int> life_;
  uint64_t id_ = 0;
};

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(TweenManager* manager, uint64_t id) : TweenHandle(manager, id) {}

  // A tween can be nested once, before it or the sequence has started; a refused one is
  // logged and keeps running on its own.
  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float at, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float at, std::function<void()> callback);

 private:
  Sequence* GetSequence() const;
};

}  // namespace engine
