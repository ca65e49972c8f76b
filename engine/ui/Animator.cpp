// Clip sampling and the animator's one state.
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFieldTraits.h"

namespace engine::ui {

namespace J = QPlugin::Data::Json;

// Samples clips of property curves onto an object tree and runs the animator's one current clip.
// Play picks the clip, sets time_ and shows that pose at once; Update then passes the frame's time
// to Advance, which moves time_ and samples again. time_ itself is never wrapped or clamped at the
// clip's end, only the time given to the curves, so the state info can count finished loops. An
// explicit clip length takes precedence over the latest key time found here.
float AnimationClip::Length() const {
  if (length > 0) return length;
  float end = 0;
  for (auto& b : curves)
    if (!b.curve.keys().empty()) end = std::max(end, b.curve.keys().back().time);
  return end;
}

namespace {
// An axis letter that matches nothing, including 0 for a property without a suffix, leaves the
// vector as it was.
void SetAxis(Vector3& v, char axis, float value) {
  if (axis == 'x') v.x = value;
  if (axis == 'y') v.y = value;
  if (axis == 'z') v.z = value;
}
void SetAxis(Vector2& v, char axis, float value) {
  if (axis == 'x') v.x = value;
  if (axis == 'y') v.y = value;
}

void Apply(Object& o, std::string_view prop, float v) {
  auto dot = prop.rfind('.');
  std::string_view head = prop.substr(0, dot);
  // "localPosition.x" splits into "localPosition" and 'x'. "alpha" has no dot, so head is the
  // whole name and axis is 0.
  char axis = dot == std::string_view::npos || dot + 1 >= prop.size() ? 0 : prop[dot + 1];
  if (head == "localPosition") {
    // Each curve drives one component, so the others are read back first; separate x and y curves
    // then add up to one position.
    Vector3 p = o.localPosition();
    SetAxis(p, axis, v);
    o.SetLocalPosition(p);
  } else if (head == "localScale") {
    Vector3 s = o.localScale();
    SetAxis(s, axis, v);
    o.SetLocalScale(s);
  } else if (head == "localEulerAngles") {
    Vector3 e = o.localEulerAngles();
    SetAxis(e, axis, v);
    o.SetLocalEulerAngles(e);
  } else if (head == "anchoredPosition") {
    if (auto* rt = o.GetComponent<RectTransform>()) {
      Vector2 a = rt->anchoredPosition();
      SetAxis(a, axis, v);
      rt->SetAnchoredPosition(a);
    }
  } else if (head == "sizeDelta") {
    if (auto* rt = o.GetComponent<RectTransform>()) {
      Vector2 s = rt->sizeDelta();
      SetAxis(s, axis, v);
      rt->SetSizeDelta(s);
    }
  } else if (head == "color") {
    if (auto* g = o.GetComponent<Graphic>()) {
      Color c = g->color();
      if (axis == 'r') c.r = v;
      if (axis == 'g') c.g = v;
      if (axis == 'b') c.b = v;
      if (axis == 'a') c.a = v;
      g->SetColor(c);
    }
  } else if (prop == "alpha") {
    if (auto* g = o.GetComponent<CanvasGroup>()) g->SetAlpha(v);
  } else if (prop == "fillAmount") {
    if (auto* i = o.GetComponent<Image>()) i->SetFillAmount(v);
  } else if (prop == "active") {
    o.SetActive(v >= 0.5f);
  }
}
}  // namespace

void AnimationClip::SampleAnimation(Object& root, float time) const {
  for (const Binding& b : curves) {
    // The path is looked up at every sample, so no pointer to a child is kept between frames, and
    // a binding whose object isn't found is skipped.
    Object* target = b.path.empty() ? &root : root.Find(b.path);
    if (target && !target->destroyed()) Apply(*target, b.property, b.curve.Evaluate(time));
  }
}

std::optional<AnimationClip> AnimationClip::FromJson(const J::JTokenPtr& v) {
  if (!v || !v->IsObject()) return std::nullopt;
  AnimationClip clip;
  clip.name = v->At("name")->OptString("");
  clip.loop = v->At("loop")->OptBool(false);
  clip.length = static_cast<float>(v->At("length")->OptDouble(0));
  auto list = v->At("curves");
  if (list && list->IsArray()) {
    for (int i = 0; i < list->Count(); ++i) {
      auto c = list->At(i);
      // One malformed entry rejects the whole clip; no partly filled clip is returned.
      if (!c || !c->IsObject() || !c->At("property")->IsString()) return std::nullopt;
      auto curve = CurveFromJson(c->At("keys"));
      if (!curve) return std::nullopt;
      clip.curves.push_back({c->At("path")->OptString(""), c->At("property")->AsString(), *curve});
    }
  } else if (list && !list->IsNone()) {
    // An absent list is accepted and gives a clip without curves, but a value of another type is
    // an error.
    return std::nullopt;
  }
  return clip;
}

const AnimationClip* Animator::Find(std::string_view name) const {
  // Empty entries are skipped, and of two clips with one name the first is used, as in Play.
  for (auto& c : clips)
    if (c && c->name == name) return c.get();
  return nullptr;
}

void Animator::OnEnable() {
  // A current clip is kept together with its time_, so enabling the component again carries on
  // from where it stopped.
  if (current_ || clips.empty()) return;
  // Checking HasState first means an unknown default falls back to the first clip without the
  // warning Play would log.
  if (!defaultState.empty() && HasState(defaultState))
    Play(defaultState);
  else if (clips.front())
    Play(clips.front()->name);
}

void Animator::Play(std::string_view name, int, float normalizedTime) {
  for (auto& c : clips) {
    if (!c || c->name != name) continue;
    // Applies only when this clip is already current; for another clip the max below turns a
    // negative time into 0.
    if (normalizedTime < 0 && current_ == c) return;
    current_ = c;
    // For a looping clip of 2 seconds, a normalizedTime of 2.25 sets time_ to 4.5 and samples at
    // 0.5.
    time_ = std::max(0.0f, normalizedTime) * c->Length();
    c->SampleAnimation(object(),
                       c->loop && c->Length() > 0 ? std::fmod(time_, c->Length()) : time_);
    return;
  }
  LogWarning("[Animator] " + object().name() + ": no state '" + std::string(name) + "'");
}

void Animator::Advance(float seconds) {
  if (!current_) return;
  time_ += seconds * speed;
  float len = current_->Length();
  float t = time_;
  // A looping clip wraps and any other holds its end pose. With length 0 the time goes to the
  // curves as it is.
  if (len > 0) t = current_->loop ? std::fmod(time_, len) : std::min(time_, len);
  current_->SampleAnimation(object(), t);
}

void Animator::Update() {
  const Time& t = world().time();
  Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (!current_) return info;
  info.name = current_->name;
  info.length = current_->Length();
  info.loop = current_->loop;
  info.speed = speed;
  // At time_ 5 in a 2 second loop this is 2.5: two loops done and half of the third. Zero length
  // reports 0.
  info.normalizedTime = info.length > 0 ? time_ / info.length : 0;
  if (!info.loop && info.normalizedTime > 1)
    info.normalizedTime = std::max(1.0f, info.normalizedTime);
  return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int) const {
  if (!current_) return {};
  return {AnimatorClipInfo{current_, 1}};
}

float Animator::GetFloat(std::string_view n) const {
  auto it = params_.find(n);
  return it == params_.end() ? 0.0f : it->second;
}

}  // namespace engine::ui
