// A slider: a value between minValue and maxValue (whole numbers optionally), shown by
// stretching `fillRect` and placing `handleRect` along the direction; dragging or pressing on
// it sets the value from the pointer. onValueChanged(value) on every change.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  void Start() override { UpdateVisuals(); }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

  void UpdateVisuals();

 private:
  friend struct ComponentTypes;
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0;
};

}  // namespace engine::ui
