/*
 * Offers a skin or a theme in return for watching a video. Show passes both records and a flag,
 * and that flag decides at each later step which record, texts, icon, unlock and statistics apply.
 * The button starts the video, and its callback unlocks the item, tells listeners to refresh and
 * closes the page.
 */
#include "screens/GetThemeDialog.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameEvents.h"
#include "game/StatEvent.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/ModMenu.h"
#include "screens/SpriteLoad.h"
#include "screens/TableData.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(GetThemeDialog, "GetThemeDialog")
    .field("itemNameText", &GetThemeDialog::itemNameText)
    .field("itemDesText", &GetThemeDialog::itemDesText)
    .field("itemIconImg", &GetThemeDialog::itemIconImg)
    .field("titleTheme", &GetThemeDialog::titleTheme)
    .field("titleSkin", &GetThemeDialog::titleSkin)
    .method("OnUIShowArgs", &GetThemeDialog::OnUIShowArgs)
    .method("OnLookVideoClick", &GetThemeDialog::OnLookVideoClick)
    .method("OnCloseClick", &GetThemeDialog::OnCloseClick);

using GameClient::StatEvent;

void GetThemeDialog::Show(bool isSkin, const ThemeInfo& themeInfo, const UI::SkinInfo& skinInfo) {
  UI::ModMenu::OverlayDialog<GetThemeDialog>(isSkin, themeInfo, skinInfo);
  UI::AudioManager::PlaySfx("Audio/dialog");
}

void GetThemeDialog::OnUIShowArgs(bool skin, ThemeInfo themeInfo, UI::SkinInfo skinInfo) {
  isSkin = skin;
  // The records are taken by value and moved into the page, because the video's callback needs
  // them long after this call has returned.
  _themeInfo = std::move(themeInfo);
  _skinInfo = std::move(skinInfo);
  const int id = isSkin ? _skinInfo.SkinId : _themeInfo.TemeId;
  if (itemNameText)
    itemNameText->SetText(LocalizedUtil::T(isSkin ? _skinInfo.SkinName : _themeInfo.TemeName));
  if (itemDesText)
    itemDesText->SetText(
        LocalizedUtil::T(isSkin ? "GETTHEMEDIALOG_ONUISHOW" : "GETTHEMEDIALOG_ONUISHOW_1"));
  if (engine::ui::Image* icon = itemIconImg.Get()) {
    // The id picks the sprite inside the atlas: skin 3 loads "Atlas/SkinIcon#i_skin_3", theme 3
    // "Atlas/TemeIcon#i_teme_3".
    icon->SetSprite(UI::LoadSprite(isSkin ? "Atlas/SkinIcon#i_skin_" + std::to_string(id)
                                          : "Atlas/TemeIcon#i_teme_" + std::to_string(id)));
    // Follows the sprite change because the size is taken from the sprite now set.
    icon->SetNativeSize();
  }
  if (titleSkin) titleSkin->SetActive(isSkin);
  if (titleTheme) titleTheme->SetActive(!isSkin);
  (isSkin ? StatEvent::Ad_Wallpaper : StatEvent::Ad_SquareTheme)
      .Trigger(StatEvent::One("Open", id));
}

void GetThemeDialog::OnUIClose() {
  UI::AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void GetThemeDialog::OnLookVideoClick() {
  UI::AdService* ads = UI::AdService::Ins();
  // Without an ad service the click does nothing and the page stays open.
  if (!ads) return;
  engine::Ref<GetThemeDialog> self(this);
  // The callback checks its Ref when the video reports back, so a dialog gone by then unlocks
  // nothing.
  ads->ShowVideo([self] {
    if (GetThemeDialog* d = self.Get()) d->OnVideoWatched();
  });
}

void GetThemeDialog::OnVideoWatched() {
  TableData* table = TableData::Instance();
  if (!table) return;
  if (isSkin) {
    table->SetSkinUnlock(_skinInfo.SkinId);
    // Sent after the unlock, so listeners that read the table see the new state. The id sent is
    // that of the skin in use, not of the one just unlocked.
    UI::EventManager::RefreshSkinOrTheme.Trigger({true, table->CurUseSkinId()});
    StatEvent::Ad_Wallpaper.Trigger(StatEvent::One("AdReceive", _skinInfo.SkinId));
  } else {
    table->SetThemeUnlock(_themeInfo.TemeId);
    UI::EventManager::RefreshSkinOrTheme.Trigger({false, table->CurUseThemeId()});
    StatEvent::Ad_SquareTheme.Trigger(StatEvent::One("AdReceive", _themeInfo.TemeId));
  }
  QUI::UIStack::CloseGroupOf(object());
}

void GetThemeDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}
