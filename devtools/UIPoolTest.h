// Three overlay buttons on a page pool: "ins" spawns the test template and keeps the
// instance, "despawn" hands it back, "destroy" hands it back destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/devgui/GuiBehaviour.h"
#include "engine/template/TemplateRef.h"
#include "ui/UIPool.h"

namespace QUI {

class UIPoolTest : public engine::devgui::GuiBehaviour {
 public:
  engine::Ref<UIPool> pool;
  engine::TemplateRef prefab;
  engine::Ref<engine::Object> ins;

  void OnGUI() override;
  void Ins();
  void Despawn();
  void Destroy();
};

}  // namespace QUI
