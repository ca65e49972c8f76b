// UI shortcuts: getters and setters over component handles, so a destroyed component is never
// touched.
#include "engine/tween/UiTweens.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {

namespace {

TweenManager* ManagerFor(const Component* c, const char* what) {
  if (c == nullptr) {
    LogWarning(std::string("[Tween] ") + what + " ignored: no component");
    return nullptr;
  }
  TweenManager* m = TweenDriver::DefaultOrAuto();
  if (m == nullptr) {
    LogWarning(std::string("[Tween] ") + what + " ignored: no tween manager and no world");
  }
  return m;
}

// A tween of a T read and written on component C through `get`/`set`.
template <typename T, typename C, typename Get, typename Set>
TweenHandle On(C* c, const char* what, T to, float duration, Get get, Set set) {
  TweenManager* m = ManagerFor(c, what);
  if (m == nullptr) return {};
  Ref<C> ref(c);
  return m
      ->To<T>(
          [ref, get]() -> T {
            C* p = ref.Get();
            return p ? get(*p) : T{};
          },
          [ref, set](const T& v) {
            if (C* p = ref.Get()) set(*p, v);
          },
          to, duration)
      .SetTarget(TargetId(c), [ref] { return static_cast<bool>(ref); });
}

}  // namespace

TweenHandle AnchorMove(ui::RectTransform* rect, Vector2 to, float duration) {
  return On<Vector2>(
      rect, "AnchorMove", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition(); },
      [](ui::RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

TweenHandle AnchorMoveX(ui::RectTransform* rect, float to, float duration) {
  return On<float>(
      rect, "AnchorMoveX", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition().x; },
      [](ui::RectTransform& r, const float& x) {
        r.SetAnchoredPosition({x, r.anchoredPosition().y});
      });
}

TweenHandle AnchorMoveY(ui::RectTransform* rect, float to, float duration) {
  return On<float>(
      rect, "AnchorMoveY", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition().y; },
      [](ui::RectTransform& r, const float& y) {
        r.SetAnchoredPosition({r.anchoredPosition().x, y});
      });
}

TweenHandle SizeDelta(ui::RectTransform* rect, Vector2 to, float duration) {
  return On<Vector2>(
      rect, "SizeDelta", to, duration, [](const ui::RectTransform& r) { return r.sizeDelta(); },
      [](ui::RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

TweenHandle ShakeAnchorPos(ui::RectTransform* rect, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
  TweenManager* m = ManagerFor(rect, "ShakeAnchorPos");
  if (m == nullptr) return {};
  Ref<ui::RectTransform> ref(rect);
  ShakeSettings s;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.fadeOut = fadeOut;
  return m
      ->Shake(
          [ref]() -> ShakeTweener::Vec {
            const ui::RectTransform* r = ref.Get();
            if (!r) return {0, 0, 0};
            const Vector2 p = r->anchoredPosition();
            return {p.x, p.y, 0.0f};
          },
          [ref](const ShakeTweener::Vec& v) {
            if (ui::RectTransform* r = ref.Get()) r->SetAnchoredPosition({v[0], v[1]});
          },
          duration, s)
      .SetTarget(TargetId(rect), [ref] { return static_cast<bool>(ref); });
}

TweenHandle Fade(ui::CanvasGroup* group, float to, float duration) {
  return On<float>(
      group, "Fade", to, duration, [](const ui::CanvasGroup& g) { return g.alpha(); },
      [](ui::CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

TweenHandle Fade(ui::Graphic* graphic, float alpha, float duration) {
  return On<float>(
      graphic, "Fade", alpha, duration, [](const ui::Graphic& g) { return g.color().a; },
      [](ui::Graphic& g, const float& a) {
        Color c = g.color();
        c.a = a;
        g.SetColor(c);
      });
}

TweenHandle ColorTo(ui::Graphic* graphic, Color to, float duration) {
  return On<Color>(
      graphic, "ColorTo", to, duration, [](const ui::Graphic& g) { return g.color(); },
      [](ui::Graphic& g, const Color& c) { g.SetColor(c); });
}

TweenHandle FillAmount(ui::Image* image, float to, float duration) {
  return On<float>(
      image, "FillAmount", to, duration, [](const ui::Image& i) { return i.fillAmount(); },
      [](ui::Image& i, const float& f) { i.SetFillAmount(f); });
}

std::function<float(float)> CurveEase(const ui::AnimationCurve& curve) {
  return [curve](float t) { return curve.Evaluate(t); };
}

int KillTweens(const Component* component, bool complete) {
  TweenManager* m = TweenManager::Default();
  return m && component ? m->KillTarget(TargetId(component), complete) : 0;
}

int CompleteTweens(const Component* component) {
  TweenManager* m = TweenManager::Default();
  return m && component ? m->CompleteTarget(TargetId(component)) : 0;
}

bool IsTweening(const Component* component) {
  TweenManager* m = TweenManager::Default();
  return m && component && m->IsTweening(TargetId(component));
}

}  // namespace engine::tweens
