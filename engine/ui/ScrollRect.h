// A scroll view: `content` moves inside `viewport` (its own rectangle when unset) by drags,
// with inertia, clamped to the content's bounds unless unrestricted (elastic movement is
// clamped too: no rubber band past the ends). The viewport clips what
// it shows (a RectMask2D is added to it when it has no mask). normalizedPosition is (0, 0) at
// the content's bottom-left and (1, 1) at its top-right edge; onValueChanged tells every
// change of it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  void OnEnable() override;
  void LateUpdate() override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  // The viewport's rectangle and the content's bounds, both in the viewport's space.
  Rect viewBounds() const;
  Rect contentBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  RectTransform* View() const;
  bool PointerLocal(const PointerEventData& e, Vector2& out) const;
  // Moves the content so its anchored position is `pos` (restricted to the allowed axes and,
  // when clamped, to the bounds) and tells listeners when it changed.
  void SetContentAnchoredPosition(Vector2 pos);
  Vector2 Clamp(Vector2 pos) const;
  void NotifyIfMoved();
  // Place the content on one axis without reporting the move.
  void MoveHorizontal(float x);
  void MoveVertical(float y);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 velocity_;
  Vector2 prevPosition_;
  Vector2 lastNotified_{-1e30f, -1e30f};
};

}  // namespace engine::ui
