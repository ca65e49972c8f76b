/*
 * Checks, pays for and runs the three prop presses, and carries the shuffle through its stages.
 * Tip and Revoke finish within the press and take an item only after the action succeeded;
 * ResetBoard takes its item first and then hands over to StepShuffle. That method re-schedules
 * itself through timers and moves shuffle_ from Landing to Out to In, and back to Idle when the
 * floors have landed. In between, the shuffle keeps a hold on isGameStart, taken in ResetBoard and
 * released by the landing callback.
 */
#include "game/GameProps.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/DefineData.h"
#include "game/FloorController.h"
#include "game/GuideKeys.h"
#include "game/PropPages.h"
#include "game/Services.h"
#include "game/SoundEffects.h"
#include "game/StatEvent.h"
#include "game/StoreCellController.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(GameProps, "GameProps")
    .field("cellController", &GameProps::cellController)
    .field("floorController", &GameProps::floorController)
    .field("RevokeBtn", &GameProps::RevokeBtn)
    .field("TipBtn", &GameProps::TipBtn)
    .field("RefreshBtn", &GameProps::RefreshBtn)
    .method("Tip", &GameProps::Tip)
    .method("Revoke", &GameProps::Revoke)
    .method("ResetBoard", &GameProps::ResetBoard);

namespace {
// The first use of a prop ends its lesson: the tutorial page pointing at it closes.
void FirstUse(const char* key) {
  if (GuideKeys::Record(key)) PropPages::CloseGuide();
}

int LevelNumber() {
  DataController* data = DataController::Instance();
  return data->levelData ? data->levelData->TheLevel() : 0;
}
}  // namespace

void GameProps::Update() {
  const float dt = static_cast<float>(world().time().deltaTime);
  // Both run on below zero. A press needs a value under zero, so one at exactly 0, as before the
  // first Update, is refused.
  cdTip -= dt;
  cdReset -= dt;
}

bool GameProps::InStock(ItemType type) {
  if (UI::Services::Common().GetItemAmount(type) > 0) return true;
  SoundEffects::Play("Audio/nomoney");
  UI::CommonTip::Show(LocalizedUtil::T("daojubuzu"));
  PropPages::OpenShop(type);
  return false;
}

void GameProps::Used(ItemType type, const GameClient::StatEvent& event) {
  UI::Services::Common().ChangeItemAmount(type, -1);
  SoundEffects::Play("Audio/prop");
  event.Trigger(GameClient::StatEvent::Level(LevelNumber()));
}

void GameProps::Fail(const char* text, engine::Object* button) {
  UI::CommonTip::Show(LocalizedUtil::T(text));
  if (!button) return;
  // A second failed press would otherwise start a shake on top of a running one. A shake cut short
  // may leave the button off its place, so the callback puts it back at 0 of its parent; a button
  // must therefore rest at 0.
  engine::tweens::KillTweens(button);
  engine::Ref<engine::Object> ref(button);
  engine::tweens::ShakePosition(button, 0.5f, 20, 10, 90, true).OnComplete([ref] {
    engine::Object* b = ref.Get();
    if (!b) return;
    if (auto* rect = b->GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition({0, 0});
    else
      b->SetLocalPosition({0, 0, 0});
  });
}

void GameProps::Tip() {
  if (cdTip >= 0) return;
  DataController* data = DataController::Instance();
  if (!data->isGameStart) return;
  // Both timers are set before the stock check, so a press that finds none left also has to wait.
  // This cannot cut the shuffle's 4 s short: ResetBoard sets cdTip to 4 as well, and Tip returns
  // until that has run out.
  cdTip = cdReset = kTipCoolDown;
  FirstUse(DefineData::Guide_3);
  if (!InStock(ItemType::Tips)) return;
  if (data->SearchThree4Eliminate())
    Used(ItemType::Tips, GameClient::StatEvent::Use_Seek_Rune);
  else
    Fail("wushengyulanwei", TipBtn.Get());
}

void GameProps::Revoke() {
  if (Shuffling()) return;
  FirstUse(DefineData::Guide_2);
  if (!InStock(ItemType::Revoke)) return;
  StoreCellController* bar = cellController.Get();
  if (bar && bar->Revoke())
    Used(ItemType::Revoke, GameClient::StatEvent::Use_Back_Rune);
  else
    Fail("wukenicaozuo", RevokeBtn.Get());
}

void GameProps::ResetBoard() {
  if (cdReset >= 0 || Shuffling()) return;
  cdTip = cdReset = kResetCoolDown;
  FirstUse(DefineData::Guide_4);
  if (!InStock(ItemType::Refresh)) return;
  Used(ItemType::Refresh, GameClient::StatEvent::Use_Transform_Rune);
  // The shuffle holds the level like a dialog does: a pause opened meanwhile keeps it
  // stopped after the landing.
  DataController::Instance()->isGameStart.Hold();
  shuffle_ = Shuffle::Landing;
  StepShuffle();
}

void GameProps::StepShuffle() {
  engine::Ref<GameProps> self(this);
  // A step that comes due after this component is gone finds the handle empty and does nothing.
  auto again = [self](float delay) {
    UI::Timer::Schedule(
        [self] {
          if (GameProps* p = self.Get()) p->StepShuffle();
        },
        delay);
  };
  switch (shuffle_) {
    case Shuffle::Idle:
    case Shuffle::In:
      return;
    case Shuffle::Landing: {
      StoreCellController* bar = cellController.Get();
      if (bar && bar->ReturnInFlight()) return again(kLandingCheck);
      if (FloorController* floors = floorController.Get()) floors->RemoveFloorsProp();
      shuffle_ = Shuffle::Out;
      return again(kShuffleOutTime);
    }
    case Shuffle::Out: {
      DataController* data = DataController::Instance();
      // Runs kShuffleOutTime after the floors were sent out, so the pictures are swapped off the
      // board.
      data->ResetAllSprite(world().random());
      // Set before ShowFloors because landed checks it and, with no floor controller, runs at
      // once.
      shuffle_ = Shuffle::In;
      auto landed = [self] {
        // Only this shuffle's own hold is released: a board built again meanwhile has none.
        GameProps* p = self.Get();
        if (!p || p->shuffle_ != Shuffle::In) return;
        p->shuffle_ = Shuffle::Idle;
        DataController::Instance()->isGameStart.Release();
      };
      if (FloorController* floors = floorController.Get())
        floors->ShowFloors(landed);
      else
        landed();
      return;
    }
  }
}
