// One opened instance of a group: its template, the live instance, the instance's own
// canvas (when the stack gives each instance one) and the stack behaviours of the instance's
// root object, captured when the item is made. Sends skip behaviours destroyed meanwhile.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"
#include "engine/ui/Canvas.h"
#include "ui/UIArgs.h"

namespace QUI {

class UIItem {
 public:
  UIItem(engine::PrototypePtr prefab, engine::Object* instance, engine::ui::Canvas* canvas);

  // OnUIShow(args) to each behaviour, each followed by its typed handler "OnUIShowArgs" when
  // its type declares one. A typed handler whose parameters don't match `args` raises
  // UIShowArgsError, which ends the pass.
  void SendEnterStack(const UIArgs& args);
  void SendLeaveStack();
  void SendBeenCover();
  void SendDeCover();
  void SendBeenOverlay();
  void SendDeOverlay();

  bool alive() const { return static_cast<bool>(Instance); }

  engine::PrototypePtr Prefab;
  engine::Ref<engine::Object> Instance;
  engine::Ref<engine::ui::Canvas> InstanceCanvas;
  std::vector<engine::Ref<engine::Component>> UiStackBehaviours;
};

}  // namespace QUI
