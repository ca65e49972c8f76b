// The reversible tween components: one long-lived tween of the factor 0 → 1 per component,
// kept (no auto-kill) so that it can be rewound and played either way.
#include "engine/tween/ReversibleTween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Moves one property of an object along a factor that a single long-lived tween runs between 0 and
// 1. EnsureTween builds that tween on demand; the play, stop and lifecycle methods steer it, and
// each update stores the raw factor and passes the eased one to the Apply of the concrete kind.
// Apply mixes the end values and writes to the object or to a component on it. The registrations
// expose the kinds, their fields and the play methods by name.
template <typename T>
ComponentRegistration<T>& Common(ComponentRegistration<T>& r) {
  return r.field("duration", &T::duration)
      .field("delay", &T::delay)
      .field("ease", &T::ease)
      .field("style", &T::style)
      .field("ignoreTimeScale", &T::ignoreTimeScale)
      .field("playOnEnable", &T::playOnEnable)
      .field("from", &T::from)
      .field("to", &T::to)
      .method("PlayForward", &T::PlayForward)
      .method("PlayReverse", &T::PlayReverse)
      .method("ResetToBeginning", &T::ResetToBeginning)
      .method("Replay", &T::Replay);
}

// The constant exists for its initialiser, which registers the kinds during static initialisation.
// The strings are the names templates refer to, so renaming one breaks the content that uses it.
[[maybe_unused]] const bool kRegistered = [] {
  ComponentRegistration<TweenPosition> position("TweenPosition");
  Common(position).field("worldSpace", &TweenPosition::worldSpace);
  ComponentRegistration<TweenRotation> rotation("TweenRotation");
  Common(rotation);
  ComponentRegistration<TweenScale> scale("TweenScale");
  Common(scale);
  ComponentRegistration<TweenAlpha> alpha("TweenAlpha");
  Common(alpha);
  ComponentRegistration<TweenColor> color("TweenColor");
  Common(color);
  ComponentRegistration<TweenWidth> width("TweenWidth");
  Common(width);
  ComponentRegistration<TweenHeight> height("TweenHeight");
  Common(height);
  ComponentRegistration<TweenSlider> slider("TweenSlider");
  Common(slider);
  ComponentRegistration<TweenText> text("TweenText");
  Common(text)
      .field("digits", &TweenText::digits)
      .field("prefix", &TweenText::prefix)
      .field("suffix", &TweenText::suffix);
  ComponentRegistration<TweenVolume> volume("TweenVolume");
  Common(volume);
  ComponentRegistration<TweenTransform> transform("TweenTransform");
  Common(transform);
  return true;
}();

// Not clamped on purpose of the overshooting eases: from 0 to 100, t = 1.1 gives 110.
Vector3 Mix(Vector3 a, Vector3 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared player

void ReversibleTween::EnsureTween() {
  // A live tween is kept, so a changed duration, delay or style waits for the next reset. The ease
  // is different: it is read at each update.
  if (handle_.IsActive()) return;
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) return;
  // The callbacks can outlive the component, so they hold a Ref and check it instead of capturing
  // this.
  Ref<ReversibleTween> self(this);
  // The tween runs the linear factor 0 → 1 (so that it plays back the same way); Apply gets
  // it eased. Settings are read now: a reset picks up changed fields.
  handle_ = m->To<float>([] { return 0.0f; },
                         [self](const float& f) {
                           if (ReversibleTween* t = self.Get()) {
                             t->factor_ = f;
                             t->Apply(EvaluateEase(t->ease, f));
                           }
                         },
                         1.0f, std::max(0.0f, duration));
  // Linear because the update callback applies the ease itself; another ease here would be applied
  // on top of it. Without auto-kill the finished tween stays available for playing backwards.
  handle_.SetEase(Ease::Linear)
      .SetAutoKill(false)
      .SetUpdate(ignoreTimeScale)
      .SetDelay(delay)
      .SetTarget(tweens::TargetId(this), [self] { return static_cast<bool>(self); });
  if (style == Style::Loop) handle_.SetLoops(-1, LoopType::Restart);
  if (style == Style::PingPong) handle_.SetLoops(-1, LoopType::Yoyo);
  auto finished = [self] {
    if (ReversibleTween* t = self.Get(); t && t->onFinished) t->onFinished();
  };
  // Both ends share one handler, so onFinished does not tell whether the end or the start was
  // reached.
  handle_.OnComplete(finished).OnRewind(finished);
  // Building must not start playback; Play picks the direction.
  handle_.Pause();
}

void ReversibleTween::ResetToBeginning() {
  // Killing the old tween makes EnsureTween build a new one from the current fields.
  handle_.Kill();
  // A transform tween without a start object starts from where the object stands now.
  if (auto* placement = dynamic_cast<TweenTransform*>(this)) placement->Capture();
  EnsureTween();
  // Must follow Capture: with an older start still stored, sampling 0 would move the object back
  // there. It also shows the start state when no tween manager is available.
  Sample(0.0f);
}

// Does not reset anything first; Replay is the call that goes back to the start.
void ReversibleTween::Play(bool forward) {
  EnsureTween();
  if (forward) {
    if (handle_.IsComplete()) return;  // already at the end
    handle_.PlayForward();
  } else {
    handle_.PlayBackwards();
  }
}

void ReversibleTween::Replay() {
  ResetToBeginning();
  PlayForward();
}

void ReversibleTween::Stop() {
  handle_.Pause();
}

// Shows a factor without moving the tween itself, so the next tween update overwrites it.
void ReversibleTween::Sample(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  Apply(EvaluateEase(ease, factor_));
}

std::vector<ReversibleTween*> ReversibleTween::FindAll(const Object& object) {
  return object.GetComponents<ReversibleTween>();
}

// With playOnEnable the tween restarts from 0 at each enabling. Without it, a tween paused by
// OnDisable stays paused until it is played again.
void ReversibleTween::OnEnable() {
  if (playOnEnable) Replay();
}

void ReversibleTween::OnDisable() {
  handle_.Pause();
}

void ReversibleTween::OnDestroy() {
  // Auto-kill is off, so finishing would not end the tween; it has to be ended along with the
  // component.
  handle_.Kill();
}

// ---------------------------------------------------------------------------------------------
// The kinds

void TweenPosition::Apply(float t) {
  if (worldSpace) {
    object().SetPosition(Mix(from, to, t));
  } else {
    object().SetLocalPosition(Mix(from, to, t));
  }
}

void TweenRotation::Apply(float t) {
  // Angles mix per axis, so 0 to 350 turns 350 degrees and not 10 the other way. TweenTransform
  // uses Slerp instead.
  object().SetLocalEulerAngles(Mix(from, to, t));
}

void TweenScale::Apply(float t) {
  object().SetLocalScale(Mix(from, to, t));
}

void TweenAlpha::Apply(float t) {
  const float a = from + (to - from) * t;
  // A CanvasGroup takes precedence, and the graphic's own colour is then left as it is. Otherwise
  // only the graphic's alpha changes.
  if (auto* group = GetComponent<ui::CanvasGroup>()) {
    group->SetAlpha(a);
  } else if (auto* graphic = GetComponent<ui::Graphic>()) {
    Color c = graphic->color();
    c.a = a;
    graphic->SetColor(c);
  }
}

void TweenColor::Apply(float t) {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->SetColor(Color::Lerp(from, to, t));
}

void TweenWidth::Apply(float t) {
  if (auto* rect = GetComponent<ui::RectTransform>())
    rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, from + (to - from) * t);
}

void TweenHeight::Apply(float t) {
  if (auto* rect = GetComponent<ui::RectTransform>())
    rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, from + (to - from) * t);
}

void TweenSlider::Apply(float t) {
  if (auto* slider = GetComponent<ui::Slider>()) slider->SetValue(from + (to - from) * t);
}

// With two digits, -0.004 prints as "-0.00" and comes out as "0.00", while -0.01 keeps its sign.
// The prefix is added afterwards, so it stands before the sign.
std::string TweenText::Format(float v) const {
  const int d = std::clamp(digits, 0, 6);
  // Large enough for the longest float: sign, 39 digits, point and 6 decimals make 47 characters.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", d, std::isfinite(v) ? static_cast<double>(v) : 0.0);
  std::string s(buf);
  // A value that rounds to zero shows no sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return prefix + s + suffix;
}

void TweenText::Apply(float t) {
  if (auto* text = GetComponent<ui::Text>()) text->SetText(Format(from + (to - from) * t));
}

void TweenVolume::Apply(float t) {
  // Clamped because an overshooting ease can pass the ends: from 0 to 1, t = 1.1 would give 1.1.
  const float v = std::clamp(from + (to - from) * t, 0.0f, 1.0f);
  // Searches by dynamic_cast and sets only the first volume control found, in component order.
  for (size_t i = 0; i < object().componentCount(); ++i)
    if (auto* control = dynamic_cast<VolumeControl*>(object().GetComponentAt(i))) {
      control->SetVolume(v);
      return;
    }
}

// Position and rotation are taken in world space but scale is local, matching what Apply writes
// back.
void TweenTransform::Capture() {
  startPosition_ = object().position();
  startRotation_ = object().rotation();
  startScale_ = object().localScale();
  captured_ = true;
}

void TweenTransform::Apply(float t) {
  // The target is read at each update, so a moving one is followed; once it is gone the object
  // stays where it is.
  const Object* end = to.Get();
  if (end == nullptr) return;
  // Covers playing without an earlier reset. With a start object set, its current placement is
  // used and no capture is needed.
  if (!captured_ && !from) Capture();
  const Object* start = from.Get();
  const Vector3 p0 = start ? start->position() : startPosition_;
  const Quaternion r0 = start ? start->rotation() : startRotation_;
  const Vector3 s0 = start ? start->localScale() : startScale_;
  object().SetPosition(Mix(p0, end->position(), t));
  object().SetRotation(Quaternion::Slerp(r0, end->rotation(), t));
  object().SetLocalScale(Mix(s0, end->localScale(), t));
}

}  // namespace engine
