// Every component type of the UI effects, listed once.
#include "ui/RegisterUiEffects.h"

#include <typeindex>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/fit/ScreenFit.h"

namespace QUI {

namespace {

// Each type declares its fields beside its definition; this makes sure it is known.
template <typename T>
void Register() {
  if (!engine::ComponentRegistry::Instance().Find(std::type_index(typeid(T))))
    engine::LogError(std::string("[UI] component type not registered: ") + typeid(T).name());
}

}  // namespace

void RegisterUiEffects() {
  Register<UI::ScreenFit>();
}

}  // namespace QUI
