// The sequence timeline: children are moved forward in order and backward in reverse order,
// so that on overlaps the later child wins going forward and the earliest value is restored
// going back.
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kSnap = 1e-5;
}  // namespace

Sequence::Sequence(TweenManager& manager) : Tween(manager) {
  ease = Ease::Linear;
}

bool Sequence::CanAdd(Tween* tween) const {
  if (IsStarted() || IsKilled()) return false;
  if (tween == nullptr) return true;
  return tween != this && !tween->IsNested() && !tween->IsStarted() && !tween->IsKilled();
}

bool Sequence::Place(double at, Tween* tween) {
  if (!CanAdd(tween) || tween == nullptr) return false;
  if (tween->loops < 0) tween->loops = 1;
  at += std::max(0.0f, tween->delay);
  tween->delay = 0.0f;
  tween->delayDone_ = true;
  tween->parent_ = this;
  Item item;
  item.tween = tween;
  item.at = std::max(0.0, at);
  item.span = tween->FullDuration();
  items_.push_back(std::move(item));
  duration = std::max(duration, static_cast<float>(items_.back().at + items_.back().span));
  return true;
}

bool Sequence::Append(Tween* tween) {
  const double at = duration;
  if (!Place(at, tween)) return false;
  lastPlaced_ = at;
  return true;
}

bool Sequence::Join(Tween* tween) {
  return Place(lastPlaced_, tween);
}

bool Sequence::Insert(float at, Tween* tween) {
  return Place(at, tween);
}

bool Sequence::AppendInterval(float seconds) {
  if (!CanAdd(nullptr)) return false;
  duration += std::max(0.0f, seconds);
  return true;
}

bool Sequence::PrependInterval(float seconds) {
  if (!CanAdd(nullptr)) return false;
  const double shift = std::max(0.0f, seconds);
  for (Item& item : items_) item.at += shift;
  lastPlaced_ += shift;
  duration += static_cast<float>(shift);
  return true;
}

bool Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration, std::move(callback));
}

bool Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (!CanAdd(nullptr) || !callback) return false;
  Item item;
  item.callback = std::move(callback);
  item.at = std::max(0.0f, at);
  items_.push_back(std::move(item));
  duration = std::max(duration, static_cast<float>(items_.back().at));
  return true;
}

void Sequence::ApplyValue(int, float eased, float) {
  RunTo(static_cast<double>(eased) * duration, true);
}

void Sequence::OnLoopEntered(int loop, bool forward) {
  if (loopType == LoopType::Yoyo) return;  // the timeline turns round where it stands
  (void)loop;
  if (forward) {
    RunTo(0.0, false);  // rewind the children for the new loop
    local_ = -1.0;      // callbacks at 0 fire again
  } else {
    RunTo(duration, false);
  }
}

void Sequence::RunTo(double t, bool fireCallbacks) {
  const double from = local_;
  // Items may not grow while running (adding is refused once started), so indices hold; a
  // callback may kill this sequence, which ends the walk.
  if (t >= from) {
    for (size_t i = 0; i < items_.size() && !IsKilled(); ++i) {
      Item& item = items_[i];
      if (item.tween == nullptr) {
        if (fireCallbacks && from < item.at && item.at <= t) Fire(item.callback);
        continue;
      }
      Tween* child = item.tween;
      if (child->IsKilled() || t < item.at) continue;
      if (child->IsStarted() && child->IsComplete() && from >= item.at + item.span) continue;
      if (!child->IsTargetAlive()) {
        child->killed_ = true;  // silently, like a top-level tween whose target died
        continue;
      }
      // Float sums of durations may leave a child a hair short of its end at the end of
      // the timeline; a child within a microsecond of its end is shown at its end.
      const double local = t - item.at;
      child->Goto(local + kSnap >= item.span ? item.span : local);
    }
  } else {
    for (size_t i = items_.size(); i-- > 0 && !IsKilled();) {
      Item& item = items_[i];
      Tween* child = item.tween;
      if (child == nullptr || child->IsKilled() || !child->IsStarted()) continue;
      if (t >= item.at + item.span) continue;
      if (!child->IsTargetAlive()) {
        child->killed_ = true;
        continue;
      }
      child->Goto(std::max(0.0, t - item.at));
    }
  }
  local_ = t;
}

}  // namespace engine
