/*
 * Delivers stack calls to the behaviours found on one instance's root object when the item was
 * made. Every send goes through ForEach; entering the stack adds a second step, a call by name
 * through the component registry. Cover and overlay share the same two interface calls and differ
 * only in the flag, true for cover.
 */
#include "ui/UIItem.h"

#include <span>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/IUIStackBehaviour.h"
#include "ui/UIShowArgsError.h"

namespace QUI {
namespace {

// Each handle is resolved just before its call, so a behaviour destroyed by an earlier one's
// handler is skipped. The dynamic_cast crosses from Component to the interface, which are separate
// bases of the same object.
template <typename Fn>
void ForEach(const std::vector<engine::Ref<engine::Component>>& behaviours, Fn&& fn) {
  for (const auto& ref : behaviours)
    if (engine::Component* c = ref.Get())
      if (auto* b = dynamic_cast<IUIStackBehaviour*>(c)) fn(*c, *b);
}

// The typed show handler of the behaviour's own type (or a registered base), if declared.
void CallShowArgs(engine::Component& c, const UIArgs& args) {
  // A type unknown to the registry, or one without the handler, is passed over without an error.
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(c);
  if (!type || !type->FindMethod("OnUIShowArgs")) return;
  std::string error;
  // A handler taking one int fails here when given 2.0f or no argument, and the reason in `error`
  // becomes the exception's text.
  if (!type->Call(c, "OnUIShowArgs", std::span<const std::any>(args.data(), args.size()), &error))
    throw UIShowArgsError("[UIStack] " + error);
}

}  // namespace

UIItem::UIItem(engine::PrototypePtr prefab, engine::Object* instance, engine::ui::Canvas* canvas)
    : Prefab(std::move(prefab)), Instance(instance), InstanceCanvas(canvas) {
  // Without an instance the behaviour list stays empty, so every send does nothing.
  if (!instance) return;
  for (size_t i = 0; i < instance->componentCount(); ++i)
    if (dynamic_cast<IUIStackBehaviour*>(instance->GetComponentAt(i)))
      UiStackBehaviours.emplace_back(instance->GetComponentAt(i));
}

void UIItem::SendEnterStack(const UIArgs& args) {
  ForEach(UiStackBehaviours, [&](engine::Component& c, IUIStackBehaviour& b) {
    b.OnUIShow(args);
    // OnUIShow may destroy its own component, which must then not get the typed call.
    if (!c.destroyed()) CallShowArgs(c, args);
  });
}

void UIItem::SendLeaveStack() {
  ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIClose(); });
}

void UIItem::SendBeenCover() {
  ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIPause(true); });
}

void UIItem::SendDeCover() {
  ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIResume(true); });
}

void UIItem::SendBeenOverlay() {
  ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIPause(false); });
}

void UIItem::SendDeOverlay() {
  ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIResume(false); });
}

}  // namespace QUI
