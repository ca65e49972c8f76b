/*
 * Fills a list cell from a skin's data and acts on that same data when clicked. UpdateCell keeps a
 * copy of the info for OnPointerClick, so a cell shows a changed lock or selection only after it
 * is filled again.
 */
#include "screens/SkinCell.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "screens/GetThemeDialog.h"
#include "screens/SpriteLoad.h"
#include "screens/TableData.h"

ENGINE_COMPONENT(SkinCell, "SkinCell")
    .field("Icon", &SkinCell::Icon)
    .field("NameText", &SkinCell::NameText)
    .field("LevelText", &SkinCell::LevelText)
    .field("lockObj", &SkinCell::lockObj)
    .field("frame", &SkinCell::frame)
    .field("obj", &SkinCell::obj)
    .field("mask_right", &SkinCell::mask_right)
    .method("OnPointerClick", &SkinCell::OnPointerClick);

void SkinCell::UpdateCell(const UI::SkinInfo& info) {
  _skinCellInfo = info;
  // The id is part of the sprite's name: skin 3 loads i_skin_3 from the atlas.
  if (Icon) Icon->SetSprite(UI::LoadSprite("Atlas/SkinIcon#i_skin_" + std::to_string(info.SkinId)));
  if (NameText) NameText->SetText(LocalizedUtil::ToLocalized(info.SkinName));
  if (LevelText)
    LevelText->SetText(LocalizedUtil::T("SKINCELL_UPDATECELL") + " " +
                       std::to_string(info.unlockLevel));
  if (lockObj) lockObj->SetActive(!info.isUnlock);
  if (frame) frame->SetActive(info.isCurrentSelect);
  if (mask_right) mask_right->SetActive(info.isCurrentSelect);
}

void SkinCell::OnPointerClick() {
  // Works on a copy, so the id stays the same through the calls below even if one of them leads to
  // this cell being refilled.
  const UI::SkinInfo info = _skinCellInfo;
  if (!info.isUnlock) {
    GetThemeDialog::Show(true, ThemeInfo{}, info);
    return;
  }
  // The choice is stored before the event goes out, so listeners run with the new skin already
  // set.
  if (TableData* table = TableData::Instance()) table->SetCurUseSkinId(info.SkinId);
  DataController::Instance()->ChangeSceneIndex(info.SkinId);
  UI::EventManager::RefreshSkinOrTheme.Trigger({true, info.SkinId});
}
