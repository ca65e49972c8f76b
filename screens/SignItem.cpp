/*
 * Shows one day's reward and pays it. SetItem comes first, as it stores the coin count that
 * GetReward pays; neither SetTick nor GetReward tests whether the day was taken, so the caller has
 * to.
 */
#include "screens/SignItem.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Services.h"
#include "screens/AudioManager.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(UI::SignItem, "SignItem")
    .field("coinObj", &UI::SignItem::coinObj)
    .field("tickObj", &UI::SignItem::tickObj)
    .field("dayText", &UI::SignItem::dayText)
    .field("coinText", &UI::SignItem::coinText);

namespace UI {

void SignItem::SetItem(const SignData& data, bool alreadyGet) {
  _coinCount = data.Coin;
  if (dayText) dayText->SetText(LocalizedUtil::T("UI_SIGNITEM_SETITEM", {data.Day}));
  if (coinObj) coinObj->SetActive(!alreadyGet);
  if (tickObj) tickObj->SetActive(alreadyGet);
  // A taken day has its coins hidden, so the text is left as it was.
  if (!alreadyGet && coinText) coinText->SetText("+" + std::to_string(_coinCount));
}

void SignItem::SetTick() {
  if (coinObj) coinObj->SetActive(false);
  engine::Object* tick = tickObj.Get();
  if (!tick) return;
  tick->SetActive(true);
  // The resting place is read before the tick is moved to y = -100, because the tween has to bring
  // it back there.
  const engine::Vector3 at = tick->localPosition();
  tick->SetLocalPosition({at.x, -100, at.z});
  engine::tweens::LocalMoveY(tick, at.y, 0.3f).SetEase(engine::Ease::OutCubic);
}

void SignItem::GetReward(bool byAd) {
  // A day worth 50 coins pays 100 after a video, and the tip names the sum paid.
  const int coins = byAd ? _coinCount * 2 : _coinCount;
  Services::Common().ChangeItemAmount(ItemType::Coin, coins);
  AudioManager::PlaySfx("Audio/getmoney");
  CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", {coins}));
}

}  // namespace UI
