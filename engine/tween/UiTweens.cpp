// UI shortcuts: getters and setters over component handles, so a destroyed component is never
// touched.
#include "engine/tween/UiTweens.h"

#include "engine/tween/TargetTween.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {

using detail::TargetTween;

// Builds tweens of UI components by handing a target, a name, an end value, a duration and a
// getter and setter to TargetTween or TargetShake. The lambdas capture nothing and receive the
// component as an argument, so they hold no pointer that could outlive it. Setters that change one
// part of a value read the rest back from the component at that moment. The functions at the end
// work on running tweens instead, finding them in the default manager by the component's target
// id.
TweenHandle AnchorMove(ui::RectTransform* rect, Vector2 to, float duration) {
  return TargetTween<Vector2>(
      rect, "AnchorMove", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition(); },
      [](ui::RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

TweenHandle AnchorMoveX(ui::RectTransform* rect, float to, float duration) {
  return TargetTween<float>(
      rect, "AnchorMoveX", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition().x; },
      [](ui::RectTransform& r, const float& x) {
        // The y is read again at every step, so an AnchorMoveY running at the same time keeps its
        // effect. A y remembered from the start would undo it.
        r.SetAnchoredPosition({x, r.anchoredPosition().y});
      });
}

TweenHandle AnchorMoveY(ui::RectTransform* rect, float to, float duration) {
  return TargetTween<float>(
      rect, "AnchorMoveY", to, duration,
      [](const ui::RectTransform& r) { return r.anchoredPosition().y; },
      [](ui::RectTransform& r, const float& y) {
        r.SetAnchoredPosition({r.anchoredPosition().x, y});
      });
}

TweenHandle SizeDelta(ui::RectTransform* rect, Vector2 to, float duration) {
  return TargetTween<Vector2>(
      rect, "SizeDelta", to, duration, [](const ui::RectTransform& r) { return r.sizeDelta(); },
      [](ui::RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

TweenHandle ShakeAnchorPos(ui::RectTransform* rect, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
  return detail::TargetShake(
      rect, "ShakeAnchorPos", duration, strength, vibrato, randomness, fadeOut,
      [](const ui::RectTransform& r) -> ShakeTweener::Vec {
        const Vector2 p = r.anchoredPosition();
        // The shake works on three components; z goes in as 0 and the setter drops it again.
        return {p.x, p.y, 0.0f};
      },
      [](ui::RectTransform& r, const ShakeTweener::Vec& v) {
        r.SetAnchoredPosition({v[0], v[1]});
      });
}

TweenHandle Fade(ui::CanvasGroup* group, float to, float duration) {
  return TargetTween<float>(
      group, "Fade", to, duration, [](const ui::CanvasGroup& g) { return g.alpha(); },
      [](ui::CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

TweenHandle Fade(ui::Graphic* graphic, float alpha, float duration) {
  return TargetTween<float>(
      graphic, "Fade", alpha, duration, [](const ui::Graphic& g) { return g.color().a; },
      [](ui::Graphic& g, const float& a) {
        // Starts from the current colour so that red, green and blue changed by other code during
        // the fade survive. A ColorTo on the same graphic writes alpha too, so whichever setter
        // runs last decides it.
        Color c = g.color();
        c.a = a;
        g.SetColor(c);
      });
}

TweenHandle ColorTo(ui::Graphic* graphic, Color to, float duration) {
  return TargetTween<Color>(
      graphic, "ColorTo", to, duration, [](const ui::Graphic& g) { return g.color(); },
      [](ui::Graphic& g, const Color& c) { g.SetColor(c); });
}

TweenHandle FillAmount(ui::Image* image, float to, float duration) {
  return TargetTween<float>(
      image, "FillAmount", to, duration, [](const ui::Image& i) { return i.fillAmount(); },
      [](ui::Image& i, const float& f) { i.SetFillAmount(f); });
}

std::function<float(float)> CurveEase(const ui::AnimationCurve& curve) {
  // Captured by value: the ease outlives the caller's curve, and later edits to that curve don't
  // reach it. The result isn't clamped, so a curve that rises above 1 overshoots the end value.
  return [curve](float t) { return curve.Evaluate(t); };
}

int KillTweens(const Component* component, bool complete) {
  TweenManager* m = TweenManager::Default();
  // The condition groups as (m && component), so a null component or no default manager gives 0.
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
