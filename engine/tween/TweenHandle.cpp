// Handle operations: each looks its tween up by generational id and does nothing when the
// tween (or its manager) is gone.
#include "engine/tween/TweenHandle.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Every call starts at Get(), which turns the stored id back into a tween or null. Setters write
// straight into the tween's fields, and so do pause and play, whose flags the manager reads on its
// next update. Calls that move the clock or kill go through the manager, because they run
// callbacks and may free the tween. Sequence calls add a cast to the concrete type and log a
// warning when nesting is refused.
TweenHandle::TweenHandle(TweenManager* manager, uint64_t id)
    : manager_(manager), life_(manager ? manager->LifeToken() : nullptr), id_(id) {}

Tween* TweenHandle::Get() const {
  // The token has to be tested before manager_ is used: once the manager is destroyed, manager_
  // still holds its old address and only life_ tells that it is gone.
  if (manager_ == nullptr || id_ == 0 || life_.expired()) return nullptr;
  return manager_->Find(id_);
}

bool TweenHandle::IsActive() const {
  const Tween* t = Get();
  // A killed tween can stay in its slot until the manager sweeps, so finding it is not enough.
  return t != nullptr && !t->IsKilled();
}

// The body sees the live tween as `t`. The macro ends in the return, so a setter on a dead handle
// skips the body and the chain goes on.
#define TWEEN_HANDLE_SET(body)                 \
  if (Tween* t = Get(); t && !t->IsKilled()) { \
    body;                                      \
  }                                            \
  return *this

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // An earlier custom curve is dropped, since it would otherwise keep overriding the ease chosen
  // here.
  TWEEN_HANDLE_SET(t->ease = ease; t->easeCurve = nullptr);
}
TweenHandle& TweenHandle::SetEase(Ease ease, EaseParams params) {
  TWEEN_HANDLE_SET(t->ease = ease; t->easeParams = params; t->easeCurve = nullptr);
}
TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve) {
  TWEEN_HANDLE_SET(t->easeCurve = std::move(curve));
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Ignored once the tween has started or is nested. Negative and NaN delays both fail the
  // comparison and become 0.
  TWEEN_HANDLE_SET(if (!t->IsNested() && !t->IsStarted()) t->delay = seconds > 0 ? seconds : 0);
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  // A nested tween cannot be made endless: SetLoops(-1) on one leaves both its count and its loop
  // type as they were. A count of 0 is stored as 1.
  TWEEN_HANDLE_SET(if (!t->IsNested() || loops >= 0) {
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  });
}
TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  TWEEN_HANDLE_SET(t->realTime = realTime);
}
TweenHandle& TweenHandle::SetTarget(uint64_t target, std::function<bool()> alive) {
  TWEEN_HANDLE_SET(t->target = target; t->alive = std::move(alive));
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  TWEEN_HANDLE_SET(t->autoKill = autoKill);
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  TWEEN_HANDLE_SET(t->SetRelative(relative));
}
TweenHandle& TweenHandle::From(bool relative) {
  TWEEN_HANDLE_SET(if (!t->MakeFrom(relative)) {
    LogWarning("[Tween] From() ignored: only a tween of a value that has not started can be one");
  });
}
TweenHandle& TweenHandle::OnStart(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onStart = std::move(f));
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onUpdate = std::move(f));
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onStepComplete = std::move(f));
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onComplete = std::move(f));
}
TweenHandle& TweenHandle::OnKill(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onKill = std::move(f));
}
TweenHandle& TweenHandle::OnRewind(std::function<void()> f) {
  TWEEN_HANDLE_SET(t->onRewind = std::move(f));
}
#undef TWEEN_HANDLE_SET

std::function<void()> TweenHandle::TakeOnComplete() {
  Tween* t = Get();
  if (t == nullptr || t->IsKilled()) return nullptr;
  std::function<void()> f = std::move(t->onComplete);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
  // the tween might still call the callback handed away.
  t->onComplete = nullptr;
  return f;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) manager_->Kill(t, complete);
}
void TweenHandle::Complete() {
  if (Tween* t = Get()) manager_->Complete(t);
}
void TweenHandle::Pause() {
  // Nested tweens ignore pause, play and direction, because the manager's frame walk skips them
  // and their sequence moves their clock.
  if (Tween* t = Get(); t && !t->IsNested()) t->playing_ = false;
}
void TweenHandle::Play() {
  if (Tween* t = Get(); t && !t->IsNested()) t->playing_ = true;
}
void TweenHandle::PlayForward() {
  if (Tween* t = Get(); t && !t->IsNested()) {
    t->backwards_ = false;
    t->playing_ = true;
  }
}
void TweenHandle::PlayBackwards() {
  if (Tween* t = Get(); t && !t->IsNested()) {
    // Only flags change here; the clock moves on the next update. While the start delay is still
    // running, a backwards tween stays where it is.
    t->backwards_ = true;
    t->playing_ = true;
  }
}
void TweenHandle::Restart(bool includeDelay) {
  if (Tween* t = Get()) manager_->Restart(t, includeDelay);
}
void TweenHandle::Rewind() {
  if (Tween* t = Get()) manager_->Rewind(t);
}
void TweenHandle::Goto(float seconds) {
  if (Tween* t = Get()) manager_->Goto(t, seconds);
}

bool TweenHandle::IsPlaying() const {
  const Tween* t = Get();
  return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
  const Tween* t = Get();
  return t && t->IsComplete();
}
float TweenHandle::Elapsed() const {
  const Tween* t = Get();
  return t ? static_cast<float>(t->Elapsed()) : 0.0f;
}
float TweenHandle::Duration(bool includeLoops) const {
  const Tween* t = Get();
  if (t == nullptr) return 0.0f;
  // With 3 loops of 0.5 s this gives 1.5 or, without loops, 0.5. The delay is in neither, and an
  // endless tween gives infinity.
  return includeLoops ? static_cast<float>(t->FullDuration()) : t->duration;
}
int TweenHandle::CompletedLoops() const {
  const Tween* t = Get();
  return t ? t->CompletedLoops() : 0;
}

// ---------------------------------------------------------------------------------------------

Sequence* SequenceHandle::GetSequence() const {
  Tween* t = Get();
  // The cast yields null when the id belongs to another kind of tween, and the callers then do
  // nothing.
  return t && !t->IsKilled() ? dynamic_cast<Sequence*>(t) : nullptr;
}

namespace {
void Refused(const char* what) {
  LogWarning(std::string("[Tween] sequence ") + what +
             " refused: the sequence has started, or the tween is nested, started or killed");
}
}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  Sequence* s = GetSequence();
  // The warning needs a live sequence that turned the tween down; a dead sequence handle returns
  // quietly.
  if (s && !s->Append(tween.Get())) Refused("Append");
  return *this;
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  Sequence* s = GetSequence();
  if (s && !s->Join(tween.Get())) Refused("Join");
  return *this;
}
SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
  Sequence* s = GetSequence();
  if (s && !s->Insert(at, tween.Get())) Refused("Insert");
  return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (Sequence* s = GetSequence()) s->AppendInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (Sequence* s = GetSequence()) s->PrependInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (Sequence* s = GetSequence()) s->AppendCallback(std::move(callback));
  return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
  if (Sequence* s = GetSequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
