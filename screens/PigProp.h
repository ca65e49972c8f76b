// The piggy button: shows the piggy-bank balance, bursts its particles when money drops in
// (AddPigMoney) and refreshes when the in-game page resumes (ResetPigMoney); a click opens
// the piggy-bank dialog.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace UI {

class PigProp : public engine::Component {
 public:
  engine::Ref<engine::ui::ParticleSystem> ps;
  engine::Ref<engine::ui::Text> Money;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPigClick();
  void SetMoney();

 private:
  int addListener_ = 0;
  int resetListener_ = 0;
};

}  // namespace UI
