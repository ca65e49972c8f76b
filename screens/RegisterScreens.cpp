/*
 * Enters the screen components in the template registry, so that templates naming them can be
 * instantiated. It runs as one straight list: the client module first, then the cross-promotion
 * dialog and its opener, then the remaining screens by area. Run it before the first screen
 * template is built. A new component needs both an include and a line in this list.
 */
#include "screens/RegisterScreens.h"

#include "client/AdsModule.h"
#include "client/RegisterClient.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/AdButton.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/AudioSource.h"
#include "screens/AutoAudioBtn.h"
#include "screens/BuyItemDialog.h"
#include "screens/CorvelUI.h"
#include "screens/EvaluateDialog.h"
#include "screens/EvaluateStar.h"
#include "screens/FreePropsDialog.h"
#include "screens/GameBoard.h"
#include "screens/GameController.h"
#include "screens/GameHelpDialog.h"
#include "screens/GetCoinDialog.h"
#include "screens/GetItemDialog.h"
#include "screens/GetThemeDialog.h"
#include "screens/GiftDialog.h"
#include "screens/GuideBoard.h"
#include "screens/HelpDialog.h"
#include "screens/ItemAmount.h"
#include "screens/ItemIcon.h"
#include "screens/LevelBoard.h"
#include "screens/LevelItem.h"
#include "screens/LoadingBoard.h"
#include "screens/LoseDialog.h"
#include "screens/MainBGManager.h"
#include "screens/MainBoard.h"
#include "screens/MainCanvas.h"
#include "screens/MenuBackBtn.h"
#include "screens/ModGuide.h"
#include "screens/ModMenu.h"
#include "screens/ModPiggyBank.h"
#include "screens/MoreGame.h"
#include "screens/MusicBtn.h"
#include "screens/NativeAds.h"
#include "screens/NetControlBtn.h"
#include "screens/NoAdBtn.h"
#include "screens/NoAdDialog.h"
#include "screens/PauseDialog.h"
#include "screens/PigProp.h"
#include "screens/PiggyBankDialog.h"
#include "screens/PlaySfxOnEnable.h"
#include "screens/QRCodeDialog.h"
#include "screens/ReceiveBoxDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/SNSButton.h"
#include "screens/SettingBtn.h"
#include "screens/SettingDialog.h"
#include "screens/SettingToggle.h"
#include "screens/ShopDialog.h"
#include "screens/SignDialog.h"
#include "screens/SignItem.h"
#include "screens/SkinCell.h"
#include "screens/SkinControl.h"
#include "screens/SkinGrid.h"
#include "screens/SpinDialog.h"
#include "screens/TableData.h"
#include "screens/ThemeCell.h"
#include "screens/ThemeDialog.h"
#include "screens/ThemeGrid.h"
#include "screens/TreasureBox.h"
#include "screens/TrySkin.h"
#include "screens/UnusedSkinPages.h"
#include "screens/WinDialog.h"
#include "screens/ZelvoAdDialog.h"

void RegisterScreens() {
  // What this module's types and templates use from the modules below it first.
  RegisterClient();

  // Registered before its opener is handed over, so the ads module never gets a way to show a
  // dialog whose type is still unknown. The opener passes the reward callback straight through.
  engine::RegisterComponent<UI::ZelvoAdDialog>();
  // The ads module opens the cross-promotion dialog of the screens.
  GameClient::AdsModule::SetZelvoDialogOpener(
      [](const std::function<void(bool)>& onReward) { UI::ZelvoAdDialog::Show(onReward); });
  // The sound components come first among the ordinary screens. PlaySfxOnEnable plays through
  // AudioManager.
  engine::RegisterComponent<UI::AudioManager>();
  engine::RegisterComponent<UI::AudioPlayer>();
  engine::RegisterComponent<UI::AudioSource>();
  engine::RegisterComponent<UI::AutoAudioBtn>();
  engine::RegisterComponent<UI::MusicBtn>();
  engine::RegisterComponent<UI::PlaySfxOnEnable>();
  // The dialogs' Show methods go through ModMenu, which overlays a page by its path or by its
  // class's kPage.
  engine::RegisterComponent<UI::ModMenu>();
  engine::RegisterComponent<UI::MainBoard>();
  engine::RegisterComponent<UI::MenuBackBtn>();
  engine::RegisterComponent<UI::LoadingBoard>();
  engine::RegisterComponent<UI::MainBGManager>();
  engine::RegisterComponent<UI::ModGuide>();
  // MainCanvas is in the global namespace, unlike its neighbours. The list mixes both kinds, so
  // take the qualifier from the class's header.
  engine::RegisterComponent<MainCanvas>();
  engine::RegisterComponent<UI::GameBoard>();
  engine::RegisterComponent<UI::AddSquareBarDialog>();
  engine::RegisterComponent<UI::GiftDialog>();
  engine::RegisterComponent<UI::GuideBoard>();
  // The dialog's TakeBtn list refers to TakeOutBtn, which is declared under game/ and is not
  // entered by this list.
  engine::RegisterComponent<UI::PiggyBankDialog>();
  engine::RegisterComponent<UI::PigProp>();
  engine::RegisterComponent<UI::ReceiveBoxDialog>();
  engine::RegisterComponent<UI::ShopDialog>();
  engine::RegisterComponent<UI::TreasureBox>();
  engine::RegisterComponent<GameController>();
  engine::RegisterComponent<UI::WinDialog>();
  engine::RegisterComponent<UI::LoseDialog>();
  // ReviveDialog and PauseDialog both derive from LevelDialog, yet each needs its own entry, since
  // registration is per concrete type.
  engine::RegisterComponent<ReviveDialog>();
  engine::RegisterComponent<UI::PauseDialog>();
  engine::RegisterComponent<EvaluateDialog>();
  engine::RegisterComponent<EvaluateStar>();
  engine::RegisterComponent<ModPiggyBank>();
  // No include above bears the name of SkinItem, BuySkinDialog or GetSkinDiaiog, so look for these
  // three in a header named after something else.
  engine::RegisterComponent<UI::SkinItem>();
  engine::RegisterComponent<UI::BuySkinDialog>();
  engine::RegisterComponent<GetSkinDiaiog>();
  engine::RegisterComponent<UI::GetCoinDialog>();
  engine::RegisterComponent<UI::ItemAmount>();
  engine::RegisterComponent<UI::ItemIcon>();
  engine::RegisterComponent<UI::GetItemDialog>();
  engine::RegisterComponent<UI::BuyItemDialog>();
  engine::RegisterComponent<UI::FreePropsDialog>();
  engine::RegisterComponent<UI::AdButton>();
  // The button opens the dialog by path, so a missing NoAdDialog entry would not be caught by the
  // compiler; it would show up only when the page is opened.
  engine::RegisterComponent<UI::NoAdBtn>();
  engine::RegisterComponent<UI::NoAdDialog>();
  engine::RegisterComponent<UI::NativeAds>();
  // The meta-game: level select, sign-in, spin, skins and themes, settings and help.
  engine::RegisterComponent<UI::LevelBoard>();
  engine::RegisterComponent<UI::LevelItem>();
  // Only the visible parts are entered here. SignService and SpinService are not components, and
  // ScreenServices::Install provides them through factories.
  engine::RegisterComponent<UI::SignDialog>();
  engine::RegisterComponent<UI::SignItem>();
  engine::RegisterComponent<UI::SpinDialog>();
  engine::RegisterComponent<TableData>();
  engine::RegisterComponent<ThemeDialog>();
  engine::RegisterComponent<SkinGrid>();
  engine::RegisterComponent<ThemeGrid>();
  engine::RegisterComponent<SkinCell>();
  engine::RegisterComponent<ThemeCell>();
  engine::RegisterComponent<GetThemeDialog>();
  engine::RegisterComponent<UI::TrySkin>();
  engine::RegisterComponent<UI::SkinControl>();
  // The settings dialog is global while its button and toggle are in UI, so the three lines differ
  // on purpose.
  engine::RegisterComponent<SettingDialog>();
  engine::RegisterComponent<UI::SettingBtn>();
  engine::RegisterComponent<UI::SettingToggle>();
  engine::RegisterComponent<UI::HelpDialog>();
  engine::RegisterComponent<GameHelpDialog>();
  engine::RegisterComponent<MoreGame>();
  // The account dialog, the platform buttons and the QR code dialog.
  engine::RegisterComponent<UI::CorvelUI>();
  // The dialog is opened by a path string with the address as its argument, so nothing but this
  // entry links that string's page to the class.
  engine::RegisterComponent<UI::QRCodeDialog>();
  engine::RegisterComponent<UI::SNSButton>();
  engine::RegisterComponent<UI::NetControlBtn>();
}
