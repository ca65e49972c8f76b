#include "screens/AdButton.h"

#include "engine/core/Ref.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/Analytics.h"
#include "screens/AudioManager.h"
#include "screens/GetCoinDialog.h"
#include "screens/MiscConfig.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::AdButton, "AdButton")
    .field("openDialog", &UI::AdButton::openDialog)
    .field("close", &UI::AdButton::close)
    .field("local", &UI::AdButton::local);

namespace UI {

void AdButton::OnPointerClick(engine::ui::PointerEventData&) {
  if (openDialog) {
    GetCoinDialog::Show();
    return;
  }
  AdService* ads = AdService::Ins();
  if (!ads) return;
  // Only this button's own dialog closes, and only while it is still open: a dialog closed
  // during the video leaves the page now on top alone.
  engine::Ref<engine::Object> own(close ? &object() : nullptr);
  const std::string label = local;
  ads->ShowVideo([own, label] {
    if (engine::Object* dialog = own.Get()) QUI::UIStack::CloseGroupOf(*dialog);
    const int coins = MiscConfig::AdToCoin();
    Services::Common().ChangeItemAmount(ItemType::Coin, coins);
    AudioManager::PlaySfx("Audio/getmoney");
    CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", {coins}));
    Analytics::Event("Ad_GetCoin", {{label, "1"}});
  });
}

}  // namespace UI
