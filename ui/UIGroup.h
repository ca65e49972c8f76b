// The instances opened together by one Cover or Overlay call (typically a dimming backdrop
// and a dialog), in template order, with their container object. Callers hold the shared
// group only to close it later (BackTo, BackSpecified, BackThis).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"
#include "ui/UIArgs.h"
#include "ui/UIItem.h"

namespace engine {
class Object;
}

namespace QUI {

class UIStack;

class UIGroup : public std::enable_shared_from_this<UIGroup> {
 public:
  // Builds the group: its container (when the stack makes one) and one pooled instance per
  // template, in order.
  UIGroup(UIStack& stack, std::span<const engine::PrototypePtr> templates);
  UIGroup(const UIGroup&) = delete;
  UIGroup& operator=(const UIGroup&) = delete;

  // Each goes to every item whose instance is still alive.
  void SendEnterStack(const UIArgs& args);
  void SendLeaveStack();
  void SendBeenOverlay();
  void SendDeOverlay();
  // Hands every instance back to the stack's pool in item order, then destroys the container.
  void Despawn(bool destroy);
  // Takes a new instance of every item's template from the stack's pool, under the container.
  void Spawn();
  // Closes this group wherever it stands; nothing when it is already closed.
  void BackThis();

  // Taken off the stack (by a Back, BackTo or BackSpecified); a closed group is never
  // closed again.
  bool closed() const { return closed_; }

  engine::Ref<engine::Object> gameObject;
  engine::Ref<UIStack> Stack;
  std::vector<UIItem> Items;

 private:
  friend class UIStack;
  bool closed_ = false;
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

}  // namespace QUI
