// The handler interfaces a component implements to receive UI events on its object, and
// ExecuteEvents, which delivers an event to the handlers of one object or of the nearest
// object up the tree that has one. Only components that are active and enabled receive.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& e) = 0;
};

namespace ExecuteEvents {

// Calls `fn` on every active, enabled component of `target` implementing T, in component
// order. True when at least one was called.
template <typename T>
bool Execute(Object* target, const std::function<void(T&)>& fn) {
  if (!target || target->destroyed()) return false;
  bool any = false;
  // Index loop: a handler may add components (they receive from the next event on).
  size_t n = target->componentCount();
  for (size_t i = 0; i < n && i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    auto* h = dynamic_cast<T*>(c);
    if (!h || !c->isActiveAndEnabled()) continue;
    fn(*h);
    any = true;
    if (target->destroyed()) break;
  }
  return any;
}

// Whether `target` has an active, enabled handler of T.
template <typename T>
bool CanHandle(const Object* target) {
  if (!target) return false;
  for (size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (dynamic_cast<T*>(c) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

// The nearest object from `target` up the tree that handles T, or nullptr.
template <typename T>
Object* GetEventHandler(Object* target) {
  for (Object* o = target; o; o = o->parent())
    if (CanHandle<T>(o)) return o;
  return nullptr;
}

// Delivers to the nearest handling object up the tree; returns it (nullptr when none).
template <typename T>
Object* ExecuteHierarchy(Object* target, const std::function<void(T&)>& fn) {
  Object* h = GetEventHandler<T>(target);
  if (h) Execute<T>(h, fn);
  return h;
}

// A click as a touch would deliver it: OnPointerClick of every click handler on `target`
// (not its ancestors) with a fresh pointer event of the current event system. False when the
// object has none (no error).
bool Click(Object* target);

}  // namespace ExecuteEvents

}  // namespace engine::ui
