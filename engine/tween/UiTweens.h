// Shortcut tweens of the UI model on the default tween manager: a rectangle's anchored
// position and size, a shake of its anchored position, the alpha of a canvas group, the
// colour and alpha of a graphic and the fill of an image. Each has the component as its
// target (KillTweens/CompleteTweens on the component reach it) and ends silently when the
// component is destroyed. They return an invalid handle (and log) when there is no component
// (see TweenDriver for where the manager comes from).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/ColorTraits.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Component;

namespace ui {
class AnimationCurve;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace ui

namespace tweens {

// ---- rectangles
TweenHandle AnchorMove(ui::RectTransform* rect, Vector2 to, float duration);
TweenHandle AnchorMoveX(ui::RectTransform* rect, float to, float duration);
TweenHandle AnchorMoveY(ui::RectTransform* rect, float to, float duration);
TweenHandle SizeDelta(ui::RectTransform* rect, Vector2 to, float duration);
TweenHandle ShakeAnchorPos(ui::RectTransform* rect, float duration, float strength = 100.0f,
                           int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// ---- alpha and colour
TweenHandle Fade(ui::CanvasGroup* group, float to, float duration);
TweenHandle Fade(ui::Graphic* graphic, float alpha, float duration);
TweenHandle ColorTo(ui::Graphic* graphic, Color to, float duration);
TweenHandle FillAmount(ui::Image* image, float to, float duration);

// ---- curve eases: the tween's progress t runs through the keyframe curve (a copy is kept)
std::function<float(float)> CurveEase(const ui::AnimationCurve& curve);

// ---- by component
int KillTweens(const Component* component, bool complete = false);
int CompleteTweens(const Component* component);
bool IsTweening(const Component* component);

}  // namespace tweens
}  // namespace engine
