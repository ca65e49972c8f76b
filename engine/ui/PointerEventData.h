// What a pointer event carries to its handlers: where the pointer is and was pressed, the
// objects it went down on and is over, drag state and the click count. One per pointer,
// reused from frame to frame by the event system.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine::ui {

class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used = false;
  void Use() { used = true; }
};

// Where a move (an arrow key, a D-pad press) points.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// A move event for the selected object: its direction and the unit vector of it.
class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector;
};

class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 delta;     // since the last frame
  Vector2 pressPosition;
  InputButton button = InputButton::Left;
  Ref<Object> pointerEnter;     // the object under the pointer (the topmost hit)
  Ref<Object> pointerPress;     // the object that took the press (down or click handler)
  Ref<Object> rawPointerPress;  // the object hit at the press
  Ref<Object> pointerDrag;      // the object receiving drag events
  Ref<Object> pointerCurrentRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
