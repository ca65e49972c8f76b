// One day of the sign-in dialog: the day's label and its coins, or a tick once taken.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/SignData.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SignItem : public QUI::UIBehaviour {
 public:
  engine::Ref<engine::Object> coinObj;
  engine::Ref<engine::Object> tickObj;
  engine::Ref<engine::ui::Text> dayText;
  engine::Ref<engine::ui::Text> coinText;

  void SetItem(const SignData& data, bool alreadyGet);
  // The taken look, the tick sliding into place.
  void SetTick();
  // Pays the day's coins (twice as many after a video) and says so.
  void GetReward(bool byAd);
  int CoinCount() const { return _coinCount; }

 private:
  int _coinCount = 0;
};

}  // namespace UI
