// Every component type of the ui module. The types still register themselves beside their
// definitions (ENGINE_COMPONENT); until registration becomes explicit this checks that each
// listed type is known to the registry, so the list stays complete.
#include "ui/RegisterUi.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/template/ComponentRegistry.h"
#include "ui/Black.h"
#include "ui/CommonTip.h"
#include "ui/ModTip.h"
#include "ui/MsgTest.h"
#include "ui/UIMod.h"
#include "ui/UIPool.h"
#include "ui/UIStack.h"
#include "ui/WaitTip.h"

namespace QUI {
namespace {

template <typename... T>
void RegisterAll() {
  auto& registry = engine::ComponentRegistry::Instance();
  (
      [&] {
        if (!registry.Find(typeid(T)))
          throw std::logic_error(std::string("[ui] component type not registered: ") +
                                 typeid(T).name());
      }(),
      ...);
}

}  // namespace

void RegisterUi() {
  RegisterAll<UIPool, UIStack, UIMod<>, MsgTest, ModTip, UI::CommonTip, UI::WaitTip, UI::Black>();
}

}  // namespace QUI
