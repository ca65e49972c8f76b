// A tab button on an object with a toggle: while its tab is active it shows `activeNode` and
// its `contents` and hides `disactiveNode`; activating it switches off the other tab buttons
// among its siblings, then raises onActiveChange(active, customArg) (the switched-off tabs
// first). A tab is switched off only by another tab becoming active.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace UI {

// (active, customArg)
using TabBtnEvent = engine::Event<bool, std::string>;

class TabBtn : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> _toggle;
  engine::Ref<engine::Object> activeNode;
  engine::Ref<engine::Object> disactiveNode;
  std::vector<engine::Ref<engine::Object>> contents;
  TabBtnEvent onActiveChange;
  std::string customArg;
  bool isActived = false;

  void Awake() override;
  void OnDestroy() override;
  // Switches the toggle on (which raises its change event); false does nothing.
  void SetActive(bool active);
  // The toggle's change handler.
  void OnToggleOn(bool active);
  void HandleData(bool active);

 private:
  int listener_ = 0;
};

}  // namespace UI
