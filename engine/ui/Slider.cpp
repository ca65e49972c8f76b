// Slider value and visuals.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {

// Clamps and stores a slider's value and mirrors it into the fill and handle anchors. Pointer
// events become a fraction along the slider and reach Set through SetNormalizedValue, the same way
// as values set by code. Set stores the value before UpdateVisuals reads it back, and notifies
// last, so listeners find the visuals up to date.
void Slider::Set(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    // The limits or direction may have changed around an equal value, so the visuals are refreshed
    // even though no event is due.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Swapped limits work too, as both signs cancel: value 4 from 10 to 0 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    // The fill grows from the end where the value is lowest: 0.3 right to left spans anchors 0.7
    // to 1, with the handle at 0.7.
    Vector2 min{0, 0}, max{1, 1};
    if (axis == 0) {
      if (reverse)
        min.x = 1 - n;
      else
        max.x = n;
    } else {
      if (reverse)
        min.y = 1 - n;
      else
        max.y = n;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 min = handle->anchorMin(), max = handle->anchorMax();
    float p = reverse ? 1 - n : n;
    if (axis == 0)
      min.x = max.x = p;
    else
      min.y = max.y = p;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* area = handleRect ? GetComponent<RectTransform>() : GetComponent<RectTransform>();
  Canvas* canvas = Canvas::Of(object());
  if (!area || !canvas) return;
  Vector3 local = object().InverseTransformPoint(canvas->ScreenToWorld(e.position));
  Rect r = area->rect();
  int axis = (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0;
  float len = axis == 0 ? r.width : r.height;
  if (len <= 0) return;
  float t = axis == 0 ? (local.x - r.x) / len : (local.y - r.y) / len;
  t = std::clamp(t, 0.0f, 1.0f);
  // The fraction was measured from the left or bottom, so reversed directions count from the other
  // end.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetFromPointer(e);
}

}  // namespace engine::ui
