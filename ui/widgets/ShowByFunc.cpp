// Visibility by a method's answer.
#include "ui/widgets/ShowByFunc.h"

#include <any>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

namespace UI {

void ShowByFunc::Awake() {
  engine::Component* target = InvokeTarget.Get();
  // With no component or no method name there is nothing to ask, and the visibility stays as it
  // was.
  if (target == nullptr || FuncName.empty()) return;
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOrBaseOf(*target);
  const std::string typeName = type ? type->name() : std::string("?");
  const engine::MethodInfo* method = type ? type->FindMethod(FuncName) : nullptr;
  // A method that takes parameters is reported just like a missing one, since no arguments are
  // passed below.
  if (method == nullptr || !method->params.empty()) {
    engine::LogError("ShowByFunc: " + typeName + "." + FuncName + " not found!");
    return;
  }
  std::any result;
  if (!type->Call(*target, FuncName, {}, nullptr, &result)) return;
  // The type must be exactly bool; any_cast<bool> would throw on anything else, an int included.
  if (result.type() != typeid(bool)) {
    engine::LogError("ShowByFunc: " + typeName + "." + FuncName + " should return bool!");
    return;
  }
  // Comparing with Show lets one method serve both ways: an answer of false with Show false gives
  // visible = true.
  const bool visible = std::any_cast<bool>(result) == Show;
  if (Targets.empty()) {
    object().SetActive(visible);
    return;
  }
  for (const auto& t : Targets)
    if (engine::Object* o = t.Get()) o->SetActive(visible);
}

}  // namespace UI

ENGINE_COMPONENT(UI::ShowByFunc, "ShowByFunc")
    .field("InvokeTarget", &UI::ShowByFunc::InvokeTarget)
    .field("FuncName", &UI::ShowByFunc::FuncName)
    .field("Show", &UI::ShowByFunc::Show)
    .field("Targets", &UI::ShowByFunc::Targets);
