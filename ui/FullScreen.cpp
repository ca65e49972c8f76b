/*
 * Works out the target rectangle in the game area's local space, then carries it through world
 * space into the parent's space for the position and into this object's own space for the size.
 * Both engine notices lead to Apply, which reads the fit afresh on each run.
 */
#include "ui/FullScreen.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/fit/ScreenFit.h"

namespace UI {

void FullScreen::OnEnable() {
  Apply();
}

void FullScreen::OnRectTransformDimensionsChange() {
  Apply();
}

void FullScreen::Apply() {
  ScreenFit* fit = ScreenFit::Ins();
  engine::Object* parent = object().parent();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* area = fit ? fit->GameArea.Get() : nullptr;
  if (applying_ || !fit || !parent || !rect || !area) return;
  engine::Rect target = area->rect();
  if (engine::ui::RectTransform* safeArea = fit->SafeArea.Get()) {
    const engine::Vector2 size = safeArea->rect().size();
    const engine::Vector3 scale = safeArea->object().localScale();
    const engine::Vector2 centre = safeArea->anchoredPosition();
    const float w = size.x * scale.x, h = size.y * scale.y;
    float xMin = target.xMin(), xMax = target.xMax(), yMin = target.yMin(), yMax = target.yMax();
    // A safe area 500 high at scale 0.5, centred on y = 20, spans 250 units, so yMax becomes 145
    // and yMin -105 where those flags are off.
    if (!ExtendToTop) yMax = centre.y + h / 2;
    if (!ExtendToBottom) yMin = centre.y - h / 2;
    if (!ExtendToLeft) xMin = centre.x - w / 2;
    if (!ExtendToRight) xMax = centre.x + w / 2;
    target = engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
  }
  // Setting the size can re-enter Apply through OnRectTransformDimensionsChange; the flag makes
  // that inner call return at once.
  applying_ = true;
  const engine::Vector2 c = target.center();
  const engine::Vector3 world = area->object().TransformPoint({c.x, c.y, 0});
  const engine::Vector3 local = parent->InverseTransformPoint(world);
  rect->SetAnchoredPosition({local.x, local.y});
  // Vectors carry scale and rotation but no translation: 100 units under a world scale of 2 become
  // 50 for an object at world scale 4.
  const engine::Vector3 span = object().InverseTransformVector(
      area->object().TransformVector({target.width, target.height, 0}));
  rect->SetSizeDelta({span.x, span.y});
  applying_ = false;
}

}  // namespace UI

ENGINE_COMPONENT(UI::FullScreen, "FullScreen")
    .field("ExtendToTop", &UI::FullScreen::ExtendToTop)
    .field("ExtendToBottom", &UI::FullScreen::ExtendToBottom)
    .field("ExtendToLeft", &UI::FullScreen::ExtendToLeft)
    .field("ExtendToRight", &UI::FullScreen::ExtendToRight);
