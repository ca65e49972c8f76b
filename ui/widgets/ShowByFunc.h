// Shows or hides objects by the answer of a method of another component, asked once when
// this component is created: the method named `FuncName` of `InvokeTarget` (a registered
// method without parameters that returns a bool); the targets are shown when the answer
// equals `Show`. No targets: this object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UI {

class ShowByFunc : public engine::Component {
 public:
  engine::Ref<engine::Component> InvokeTarget;
  std::string FuncName;
  bool Show = true;
  std::vector<engine::Ref<engine::Object>> Targets;

  void Awake() override;
};

}  // namespace UI
