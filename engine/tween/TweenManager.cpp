// Ownership and the frame walk. Tweens live in generational slots; a killed tween is freed
// only when no tween code is on the stack (busy_ == 0), so callbacks may kill anything,
// themselves included, at any time.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// A new tween gets a slot, which owns it, and a raw pointer in pending_; Update moves that pointer
// to active_ and advances each tween through its delay into Tween::Goto. Control calls drive the
// same Goto directly. Killing only marks a tween: Sweep later takes it off the lists and Free
// empties its slot. Code that can run callbacks raises busy_ and leaves through EndBusy, so the
// outermost caller does the sweeping.
TweenManager* g_default = nullptr;
// Slack in seconds, so that rounding in the summed frame times does not hold a finished delay back
// for another frame.
constexpr double kDelayEpsilon = 1e-6;
}  // namespace

TweenManager::TweenManager() : life_(std::make_shared<int>(0)) {}

TweenManager::~TweenManager() {
  // Another manager may have been installed since, and that one must stay.
  if (g_default == this) g_default = nullptr;
  life_.reset();  // handles read as invalid from here on
}

TweenManager* TweenManager::Default() {
  return g_default;
}
void TweenManager::SetDefault(TweenManager* manager) {
  g_default = manager;
}

// ---------------------------------------------------------------------------------------------
// Creation

TweenHandle TweenManager::Adopt(std::unique_ptr<Tween> tween) {
  // Written as a negated test so that NaN is caught along with negative values.
  if (!(tween->duration >= 0.0f) || !std::isfinite(tween->duration)) {
    LogWarning("[Tween] a tween with a bad duration runs for 0 s instead");
    tween->duration = 0.0f;
  }
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The generation fills the high 32 bits and the slot number plus one the low 32, so no id is 0.
  // Slot 0 in generation 1 gives 0x100000001.
  const uint64_t id = (static_cast<uint64_t>(slot.generation) << 32) | (index + 1u);
  tween->id_ = id;
  // The raw pointer has to be taken before the move below empties `tween`.
  pending_.push_back(tween.get());
  slot.tween = std::move(tween);
  return TweenHandle(this, id);
}

TweenHandle TweenManager::Shake(std::function<ShakeTweener::Vec()> getter,
                                std::function<void(const ShakeTweener::Vec&)> setter,
                                float duration, ShakeSettings settings) {
  return Adopt(std::make_unique<ShakeTweener>(*this, std::move(getter), std::move(setter), duration,
                                              settings));
}

SequenceHandle TweenManager::CreateSequence() {
  const TweenHandle h = Adopt(std::make_unique<Sequence>(*this));
  return SequenceHandle(this, h.Id());
}

TweenHandle TweenManager::Interval(float seconds) {
  return To<float>(nullptr, nullptr, 0.0f, seconds).SetEase(Ease::Linear);
}

Tween* TweenManager::Find(uint64_t id) const {
  const uint64_t index = id & 0xffffffffu;
  if (index == 0 || index > slots_.size()) return nullptr;
  const Slot& slot = slots_[index - 1];
  // A reused slot has a newer generation, so an id from its former tween finds nothing. A tween
  // killed but not yet swept is still returned, which is why callers check killed_.
  if (slot.generation != static_cast<uint32_t>(id >> 32)) return nullptr;
  return slot.tween.get();
}

float TweenManager::RandomRange(float min, float max) {
  std::uniform_real_distribution<float> d(min, max);
  return min < max ? d(rng_) : min;
}

// ---------------------------------------------------------------------------------------------
// The frame

void TweenManager::Update(float gameDt, float realDt) {
  // Negative and NaN steps become 0. The walk still happens then, so dead targets are noticed even
  // while game time stands still.
  if (!(gameDt > 0.0f)) gameDt = 0.0f;
  if (!(realDt > 0.0f)) realDt = 0.0f;
  ++busy_;
  for (Tween* t : pending_)
    if (!t->killed_ && !t->IsNested()) active_.push_back(t);
  pending_.clear();
  const size_t count = active_.size();  // tweens made by callbacks wait for the next update
  for (size_t i = 0; i < count; ++i) {
    Tween* t = active_[i];
    // Checked again because a callback earlier in this same loop may have killed or nested this
    // tween.
    if (t->killed_ || t->IsNested()) continue;
    Advance(t, t->realTime ? realDt : gameDt);
  }
  dirty_ = true;  // completed tweens left the list
  EndBusy();
}

void TweenManager::Advance(Tween* t, float dt) {
  if (!t->playing_) return;
  // Tested before the delay, so a tween still waiting is dropped too; a paused one is not checked
  // until it plays again.
  if (!t->IsTargetAlive()) {
    KillNow(t, true);
    return;
  }
  double step = dt;
  if (!t->delayDone_) {
    if (t->backwards_) return;
    t->delayElapsed_ += dt;
    if (t->delayElapsed_ + kDelayEpsilon < t->delay) return;
    // The part of the frame past the delay is not lost: with a delay of 0.5, 0.4 already waited
    // and a dt of 0.25, the first step is 0.15.
    step = std::max(0.0, t->delayElapsed_ - t->delay);
    t->delayDone_ = true;
  }
  t->Goto(t->elapsed_ + (t->backwards_ ? -step : step));
  // Callbacks inside Goto may have killed the tween; busy_ keeps its memory valid for this test.
  if (t->killed_) return;
  if (t->backwards_) {
    if (t->elapsed_ <= 0.0) {
      // Stopped before the callback runs, so that an onRewind that starts playback again is not
      // overruled.
      t->playing_ = false;
      t->Fire(t->onRewind);
    }
  } else if (t->complete_) {
    if (t->autoKill) {
      KillNow(t, false);
    } else {
      t->playing_ = false;
    }
  }
}

bool TweenManager::HasPendingFinite() const {
  auto pending = [](const Tween* t) {
    // A finished tween that was kept counts again when it plays backwards, as it then has a way to
    // go.
    return !t->killed_ && !t->IsNested() && t->playing_ && !t->IsEndless() &&
           !(t->complete_ && !t->backwards_);
  };
  return std::any_of(active_.begin(), active_.end(), pending) ||
         std::any_of(pending_.begin(), pending_.end(), pending);
}

size_t TweenManager::ActiveCount() const {
  auto live = [](const Tween* t) { return !t->killed_ && !t->IsNested(); };
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), live) +
                             std::count_if(pending_.begin(), pending_.end(), live));
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenManager::KillNow(Tween* t, bool silent) {
  if (t->killed_) return;
  // Set before any callback, so a kill from inside onKill returns at once and onKill fires a
  // single time.
  t->killed_ = true;
  dirty_ = true;
  if (auto* seq = dynamic_cast<Sequence*>(t)) {
    // Children go silently; only the tween being killed itself can report through onKill.
    seq->ForEachChild([this](Tween* child) { KillNow(child, true); });
  }
  if (!silent) {
    ++busy_;
    t->Fire(t->onKill);
    EndBusy();
  } else if (busy_ == 0) {
    Sweep();
  }
}

void TweenManager::Kill(Tween* t, bool complete) {
  if (t == nullptr || t->killed_) return;
  ++busy_;
  // Complete may already have killed an autoKill tween, in which case KillNow below does nothing.
  // An endless tween is not completed, just killed.
  if (complete && !t->IsNested()) Complete(t);
  KillNow(t, false);
  EndBusy();
}

void TweenManager::Complete(Tween* t) {
  if (t == nullptr || t->killed_ || t->IsNested() || t->IsEndless()) return;
  ++busy_;
  // Any delay left is skipped, and a tween running backwards is turned forward before it jumps to
  // its end.
  t->delayDone_ = true;
  t->backwards_ = false;
  t->Goto(t->FullDuration());
  if (!t->killed_) {
    if (t->autoKill) {
      KillNow(t, false);
    } else {
      t->playing_ = false;
    }
  }
  EndBusy();
}

void TweenManager::Restart(Tween* t, bool includeDelay) {
  if (t == nullptr || t->killed_ || t->IsNested()) return;
  ++busy_;
  // Goto would start a tween that has not run yet, so one that has not started only has its clock
  // reset.
  if (t->started_) t->Goto(0.0);
  if (!t->killed_) {
    t->ResetClock();
    t->delayDone_ = !includeDelay || t->delay <= 0.0f;
    t->playing_ = true;
    t->backwards_ = false;
  }
  EndBusy();
}

void TweenManager::Rewind(Tween* t) {
  if (t == nullptr || t->killed_ || t->IsNested()) return;
  ++busy_;
  if (t->started_) t->Goto(0.0);
  if (!t->killed_) {
    t->ResetClock();
    // Unlike Restart, this leaves the tween waiting at its start until it is played.
    t->playing_ = false;
  }
  EndBusy();
}

void TweenManager::Goto(Tween* t, float seconds) {
  if (t == nullptr || t->killed_ || t->IsNested()) return;
  ++busy_;
  // `seconds` counts from the end of the delay, so seeking treats the delay as over.
  t->delayDone_ = true;
  t->Goto(seconds);
  if (!t->killed_ && t->complete_ && t->autoKill) KillNow(t, false);
  EndBusy();
}

int TweenManager::KillTarget(uint64_t target, bool complete) {
  if (target == 0) return 0;
  // Collected first, because callbacks run by Kill may create tweens, and growing pending_ would
  // break a loop over it.
  std::vector<Tween*> hits;
  for (auto* list : {&active_, &pending_})
    for (Tween* t : *list)
      if (!t->killed_ && !t->IsNested() && t->target == target) hits.push_back(t);
  for (const Slot& slot : slots_) {
    Tween* t = slot.tween.get();
    if (t && !t->killed_ && t->IsNested() && t->target == target) {
      // Only marked here: its memory is released together with its sequence, in Free.
      t->killed_ = true;  // its sequence skips it from now on
    }
  }
  ++busy_;
  // An earlier callback may have killed a later hit; Kill then returns early, though the hit is
  // still counted.
  for (Tween* t : hits) Kill(t, complete);
  EndBusy();
  return static_cast<int>(hits.size());
}

int TweenManager::CompleteTarget(uint64_t target) {
  if (target == 0) return 0;
  std::vector<Tween*> hits;
  for (auto* list : {&active_, &pending_})
    for (Tween* t : *list)
      if (!t->killed_ && !t->IsNested() && t->target == target && !t->IsEndless())
        hits.push_back(t);
  ++busy_;
  for (Tween* t : hits) Complete(t);
  EndBusy();
  return static_cast<int>(hits.size());
}

bool TweenManager::IsTweening(uint64_t target) const {
  if (target == 0) return false;
  auto hit = [target](const Tween* t) {
    return !t->killed_ && !t->IsNested() && t->playing_ && t->target == target;
  };
  return std::any_of(active_.begin(), active_.end(), hit) ||
         std::any_of(pending_.begin(), pending_.end(), hit);
}

void TweenManager::KillAll(bool complete) {
  std::vector<Tween*> all;
  for (auto* list : {&active_, &pending_})
    for (Tween* t : *list)
      if (!t->killed_ && !t->IsNested()) all.push_back(t);
  ++busy_;
  // Works on the snapshot, so tweens created by these callbacks survive.
  for (Tween* t : all) Kill(t, complete);
  EndBusy();
}

// ---------------------------------------------------------------------------------------------
// Freeing

void TweenManager::EndBusy() {
  // Calls nest: a Kill from a callback during Update takes busy_ from 1 to 2 and back to 1, and
  // the sweep waits for Update's own EndBusy.
  if (--busy_ == 0 && dirty_) Sweep();
}

void TweenManager::Free(Tween* t) {
  if (auto* seq = dynamic_cast<Sequence*>(t)) {
    // Children are freed first, while the sequence that lists them still exists.
    seq->ForEachChild([this](Tween* child) { Free(child); });
  }
  const uint64_t index = (t->id_ & 0xffffffffu) - 1;
  Slot& slot = slots_[index];
  slot.tween.reset();
  // Makes every id handed out for the old tween stale; on wrap-around generation 0 is skipped.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(static_cast<uint32_t>(index));
}

void TweenManager::Sweep() {
  dirty_ = false;
  for (auto* list : {&active_, &pending_}) {
    std::vector<Tween*> dead;
    auto keep = std::remove_if(list->begin(), list->end(), [&dead](Tween* t) {
      // Tested before killed_, so a killed child is not put in `dead`: Free reaches it through its
      // sequence, and it must not be freed twice.
      if (t->IsNested()) return true;  // its sequence owns its clock now
      if (!t->killed_) return false;
      dead.push_back(t);
      return true;
    });
    list->erase(keep, list->end());
    // Freed only after the erase, so this list no longer holds the pointers when their tweens go.
    for (Tween* t : dead) Free(t);
  }
}

}  // namespace engine
