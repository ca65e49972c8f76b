// The more-games button: shown one second after it is made, when the client configuration
// (which has had time to arrive by then) supports more games; a click asks the Android side.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/UIBehaviour.h"

class MoreGame : public QUI::UIBehaviour {
 public:
  static constexpr float kDelay = 1.0f;

  engine::Ref<engine::Object> go;

  void Start() override;
  void OnMoreGameBtnClick();

 private:
  engine::Task ShowLater();
};
