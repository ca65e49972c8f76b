// One star of the rating dialog's row: its active and inactive looks, the active one shown
// when it is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/StarGroup.h"

class EvaluateStar : public engine::Component, public StarLook {
 public:
  engine::Ref<engine::Object> Active;
  engine::Ref<engine::Object> Unactive;

  void Awake() override;
  void SetActive(bool isActive) override;
};
