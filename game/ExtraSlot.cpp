#include "game/ExtraSlot.h"

#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/PropPages.h"
#include "game/StatEvent.h"
#include "ui/CommonTip.h"

void ExtraSlot::BuyWithVideo() {
  if (DataController::Instance()->eliminateAreaLength >= kLength) {
    UI::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK"));
    return;
  }
  PropPages::ShowVideo([] {
    DataController* data = DataController::Instance();
    data->eliminateAreaLength = kLength;
    UI::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK_1"));
    UI::EventManager::AddCell.Trigger();
    PropPages::Back();
    const int level = data->levelData ? data->levelData->TheLevel() : 0;
    GameClient::StatEvent::Buy_Game_Grid.Trigger(GameClient::StatEvent::Level(level));
    GameClient::StatEvent::Ad_GameGrid.Trigger(GameClient::StatEvent::Level(level));
  });
}
