/*
 * Shows one theme of the list and handles a tap on it. UpdateCell keeps a copy of the row in
 * _themeCell, and OnPointerClick decides from that copy, so an unlock reaches the cell only when
 * it is filled again. A locked theme opens GetThemeDialog; an open one is saved, applied and
 * announced.
 */
#include "screens/ThemeCell.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "screens/GetThemeDialog.h"
#include "screens/SpriteLoad.h"
#include "screens/TableData.h"
#include "ui/curtain/CurtainEffect.h"

ENGINE_COMPONENT(ThemeCell, "ThemeCell")
    .field("Icon", &ThemeCell::Icon)
    .field("NameText", &ThemeCell::NameText)
    .field("LevelText", &ThemeCell::LevelText)
    .field("lockObj", &ThemeCell::lockObj)
    .field("frame", &ThemeCell::frame)
    .field("obj", &ThemeCell::obj)
    .field("_CurtainEffect", &ThemeCell::_CurtainEffect)
    .method("OnPointerClick", &ThemeCell::OnPointerClick);

void ThemeCell::UpdateCell(const ThemeInfo& info) {
  _themeCell = info;
  if (Icon) Icon->SetSprite(UI::LoadSprite("Atlas/TemeIcon#i_teme_" + std::to_string(info.TemeId)));
  if (NameText) NameText->SetText(LocalizedUtil::ToLocalized(info.TemeName));
  if (LevelText)
    LevelText->SetText(LocalizedUtil::T("SKINCELL_UPDATECELL") + " " +
                       std::to_string(info.unlockLevel));
  // Set both ways on each fill, so a cell refilled with another theme keeps no lock from the one
  // before.
  if (lockObj) lockObj->SetActive(!info.isUnlock);
  if (frame) frame->SetActive(info.isCurrentUse);
  // The curtain opens each time the cell in use is shown (enabling it restarts it).
  if (CurtainEffect* curtain = _CurtainEffect.Get()) {
    curtain->object().SetActive(info.isCurrentUse);
    if (info.isCurrentUse) curtain->DoCurtainEffect();
  }
}

void ThemeCell::OnPointerClick() {
  // Copied because a refill of this cell during the calls below would change _themeCell before the
  // last use of the id.
  const ThemeInfo info = _themeCell;
  if (!info.isUnlock) {
    GetThemeDialog::Show(false, info, UI::SkinInfo{});
    return;
  }
  // Saved before the event, so a listener that reads CurUseThemeId finds the new choice.
  if (TableData* table = TableData::Instance()) table->SetCurUseThemeId(info.TemeId);
  DataController::Instance()->ChangeSquareIndex(info.TemeId);
  UI::EventManager::RefreshSkinOrTheme.Trigger({false, info.TemeId});
}
