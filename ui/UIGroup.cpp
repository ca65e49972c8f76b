/*
 * Passes the stack's events on to a group's instances in template order, and takes those instances
 * from the pool and gives them back. Control mostly comes from UIStack; BackThis goes the other
 * way and asks the stack to close the group. The stack, container and instances are held as
 * handles that may have gone empty, so they are tested before they are called.
 */
#include "ui/UIGroup.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIStack.h"

namespace QUI {

UIGroup::UIGroup(UIStack& stack, std::span<const engine::PrototypePtr> templates) : Stack(&stack) {
  engine::Object* container = nullptr;
  if (stack.CreateGroupGameObject) {
    container = stack.world().CreateObject("Group", &stack.object());
    auto* rect = container->AddComponent<engine::ui::RectTransform>();
    // Anchors on the parent's corners with zero offsets make the container fill the stack's
    // rectangle, whatever its size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    gameObject = container;
  }
  Items.reserve(templates.size());
  for (const auto& prefab : templates) Items.push_back(stack.PrefabToUIItem(prefab, container));
}

void UIGroup::SendEnterStack(const UIArgs& args) {
  // Life is tested per item inside the loop, because a handler of an earlier item may have
  // destroyed a later instance.
  for (auto& item : Items)
    if (item.alive()) item.SendEnterStack(args);
}

void UIGroup::SendLeaveStack() {
  for (auto& item : Items)
    if (item.alive()) item.SendLeaveStack();
}

void UIGroup::SendBeenOverlay() {
  for (auto& item : Items)
    if (item.alive()) item.SendBeenOverlay();
}

void UIGroup::SendDeOverlay() {
  for (auto& item : Items)
    if (item.alive()) item.SendDeOverlay();
}

void UIGroup::Despawn(bool destroy) {
  UIStack* stack = Stack.Get();
  for (auto& item : Items) {
    if (stack) stack->Despawn(item.Instance, destroy);
  }
  if (engine::Object* container = gameObject.Get()) container->world().Destroy(container);
}

void UIGroup::Spawn() {
  UIStack* stack = Stack.Get();
  if (!stack) return;
  for (auto& item : Items) {
    // The qualified name picks the pool's own Spawn, whatever UIStack declares under that name.
    engine::Object* instance = stack->UIPool::Spawn(item.Prefab);
    if (engine::Object* container = gameObject.Get()) instance->SetParent(container, true);
    item.Instance = instance;
  }
}

void UIGroup::BackThis() {
  // A group closed already has nothing to do (its stack may be empty by now).
  if (closed_) return;
  // shared_from_this needs a shared_ptr that already owns the group and throws otherwise, so this
  // cannot be called while the group is being constructed.
  if (UIStack* stack = Stack.Get()) stack->BackSpecified(shared_from_this(), true);
}

}  // namespace QUI
