// The look of a switch: `onNode` while its object's toggle is on, `offNode` while off.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SettingToggle : public QUI::UIBehaviour {
 public:
  engine::Ref<engine::Object> onNode;
  engine::Ref<engine::Object> offNode;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Refresh();

 private:
  engine::Ref<engine::ui::Toggle> _toggle;
  int listener_ = 0;
};

}  // namespace UI
