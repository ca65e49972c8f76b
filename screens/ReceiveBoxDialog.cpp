/*
 * Grants the box's fixed coin reward when the player presses receive, not when the dialog opens.
 */
#include "screens/ReceiveBoxDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Services.h"
#include "screens/AudioManager.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::ReceiveBoxDialog, "ReceiveBoxDialog")
    .method("ReceiveOnClick", &UI::ReceiveBoxDialog::ReceiveOnClick);

namespace UI {

void ReceiveBoxDialog::Show() {
  ModMenu::OverlayDialog<ReceiveBoxDialog>();
}

void ReceiveBoxDialog::ReceiveOnClick() {
  // The same constant feeds the credit and the tip, so the amount announced can't drift from the
  // amount given.
  Services::Common().ChangeItemAmount(ItemType::Coin, kCoins);
  AudioManager::PlaySfx("Audio/getmoney");
  CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", {kCoins}));
  QUI::UIStack::CloseGroupOf(object());
}

}  // namespace UI
