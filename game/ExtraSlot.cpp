/*
 * Sells the eighth slot for a video: BuyWithVideo turns the player away if the bar already has it,
 * and otherwise leaves the whole purchase to the callback given to ShowVideo.
 */
#include "game/ExtraSlot.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/PropPages.h"
#include "game/StatEvent.h"
#include "ui/CommonTip.h"

void ExtraSlot::BuyWithVideo(engine::Object* dialog) {
  if (DataController::Instance()->eliminateAreaLength >= kLength) {
    UI::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK"));
    return;
  }
  // The callback runs later, so the dialog is held through a Ref.
  engine::Ref<engine::Object> own(dialog);
  PropPages::ShowVideo([own] {
    DataController* data = DataController::Instance();
    // Set before AddCell is triggered, so listeners that read the length see 8.
    data->eliminateAreaLength = kLength;
    UI::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK_1"));
    UI::EventManager::AddCell.Trigger();
    PropPages::CloseDialog(own.Get());
    const int level = data->levelData ? data->levelData->TheLevel() : 0;
    GameClient::StatEvent::Buy_Game_Grid.Trigger(GameClient::StatEvent::Level(level));
    GameClient::StatEvent::Ad_GameGrid.Trigger(GameClient::StatEvent::Level(level));
  });
}
