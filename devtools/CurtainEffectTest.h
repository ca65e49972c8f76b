// Runs a curtain effect each time the primary mouse button goes down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/curtain/CurtainEffect.h"

class CurtainEffectTest : public engine::Component {
 public:
  engine::Ref<CurtainEffect> _CurtainEffect;

  void Update() override;
};
