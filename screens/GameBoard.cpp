/*
 * Runs a level's page from show to close. OnUIShow clears what the last attempt left, builds the
 * floors and starts a timer; when it fires, StartLive asks the level's gate to run. Dialogs add
 * and drop holds on that gate through the static methods, and the release that empties it also
 * opens a lesson that had to wait. EndLevel sets a flag that blocks the timer, the waiting lesson
 * and the resume after a revive until the page is shown again. Scene and revive events are heard
 * only between OnEnable and OnDisable.
 */
#include "screens/GameBoard.h"

#include <cmath>
#include <string>

#include "client/AdsModule.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Timer.h"
#include "foundation/common/Tools.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/FloorController.h"
#include "game/GameEvents.h"
#include "game/GameProps.h"
#include "game/ProgressBar.h"
#include "game/SoundEffects.h"
#include "game/StoreCellController.h"
#include "screens/GameHelpDialog.h"
#include "screens/GuideBoard.h"
#include "screens/ModMenu.h"
#include "screens/PauseDialog.h"
#include "screens/PiggyBankDialog.h"
#include "screens/TableData.h"

ENGINE_COMPONENT(UI::GameBoard, "GameBoard")
    .field("cellController", &UI::GameBoard::cellController)
    .field("RevokeTran", &UI::GameBoard::RevokeTran)
    .field("TipTran", &UI::GameBoard::TipTran)
    .field("SceneImage", &UI::GameBoard::SceneImage)
    .field("levelLabel", &UI::GameBoard::levelLabel)
    .field("floorController", &UI::GameBoard::floorController)
    .field("progressbar", &UI::GameBoard::progressbar)
    .field("refreshIcon", &UI::GameBoard::refreshIcon)
    .method("ShowOrHideRefreshIConTween", &UI::GameBoard::ShowOrHideRefreshIConTween)
    .method("OnPauseClick", &UI::GameBoard::OnPauseClick)
    .method("OnPigClick", &UI::GameBoard::OnPigClick)
    .method("GiodeShow", &UI::GameBoard::GiodeShow)
    .method("OnTreasureBoxClick", &UI::GameBoard::OnTreasureBoxClick)
    .method("Revoke", &UI::GameBoard::Revoke)
    .method("Tip", &UI::GameBoard::Tip)
    .method("ResetBoard", &UI::GameBoard::ResetBoard);

namespace UI {

void GameBoard::Show() {
  DataController* data = DataController::Instance();
  data->isGameStart.Want(false);
  Tools::ClearPool();
  data->isingame = true;
  if (ModMenu* menu = ModMenu::Ins()) menu->Cover<GameBoard>(true);
}

int GameBoard::GetFinalStars() {
  GameBoard* board = Ins();
  return board && board->progressbar ? board->progressbar->GetStars() : 0;
}

void GameBoard::OnUIShow(const QUI::UIArgs& args) {
  QUI::SingleUiBehaviour<GameBoard>::OnUIShow(args);
  DataController* data = DataController::Instance();
  // Without level data the level is 0, which the label then shows.
  _level = data->levelData ? data->levelData->TheLevel() : 0;
  data->isGameStart.Reset();
  ended_ = false;
  pendingGuide_ = 0;
  ShowOrHideRefreshIConTween(false);
  InjectGuideTargets();
  if (levelLabel) levelLabel->SetText(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", {_level}));
  if (FloorController* floors = floorController.Get()) {
    // The old floors go before the new cells are generated, so a page shown a second time does not
    // mix two boards.
    floors->RemoveFloorsAtOnce();
    floors->GenCells();
    engine::Ref<GameBoard> self(this);
    // Levels 1 to 4 open their lesson once the floors have flown in. The level is captured by
    // value, so the lesson matches the board that was built even if `_level` has changed since.
    floors->ShowFloors([self, level = _level] {
      if (GameBoard* b = self.Get(); b && level <= 4) b->ShowGuide(level);
    });
  }
  if (SceneImage && data->GetSceneImage()) SceneImage->SetSprite(data->GetSceneImage());
  engine::Ref<GameBoard> self(this);
  startTimer_ = Timer::Schedule(
      [self] {
        if (GameBoard* b = self.Get()) b->StartLive();
      },
      kStartDelay);
  if (auto* ads = GameClient::AdsModule::Current()) ads->HideBanner();
}

void GameBoard::InjectGuideTargets() {
  GameProps* props = object().GetComponent<GameProps>();
  if (!props) return;
  // An unset button gives a null rect, so its guide step is still entered in the table, without a
  // target.
  auto rect = [](const engine::Ref<engine::Object>& o) {
    return o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
  };
  TableData::Instance()->InjectGuidePosRect({{GuideStepType::Revert, rect(props->RevokeBtn)},
                                             {GuideStepType::Tips, rect(props->TipBtn)},
                                             {GuideStepType::Refresh, rect(props->RefreshBtn)}});
}

// A lesson opened over a dialog would cover the dialog's buttons: while a dialog holds the
// level, the lesson waits for the last one to close.
void GameBoard::ShowGuide(int level) {
  if (Holds() > 0) {
    // One lesson at most waits here, and a later one replaces it; 0 means none, which is why
    // ReleaseLevel tests for a value above 0.
    pendingGuide_ = level;
    return;
  }
  pendingGuide_ = 0;
  GuideBoard::Show(level);
}

void GameBoard::StartLive() {
  startTimer_ = {};
  // Guards the case where the attempt ended before the start delay ran out.
  if (ended_) return;
  DataController::Instance()->isGameStart.Want(true);
}

void GameBoard::OnUIClose() {
  // Stopped before the gate is reset, so a late start cannot ask a closed page's level to run.
  Timer::StopByThis(startTimer_);
  startTimer_ = {};
  if (DataController* data = DataController::Ins()) {
    data->isingame = false;
    data->isGameStart.Reset();
  }
  QUI::SingleUiBehaviour<GameBoard>::OnUIClose();
}

void GameBoard::OnUIResume(bool fromCover) {
  QUI::SingleUiBehaviour<GameBoard>::OnUIResume(fromCover);
  EventManager::ResetPigMoney.Trigger();
}

void GameBoard::OnEnable() {
  engine::Ref<GameBoard> self(this);
  sceneListener_ =
      EventManager::SceneChange.Register([self](const GameEvent&, const GameEventArgs&) {
        if (GameBoard* b = self.Get()) b->OnSceneChange();
      });
  reviveListener_ = EventManager::Revive.Register([self](const GameEvent&, const GameEventArgs&) {
    if (GameBoard* b = self.Get()) b->OnRevive();
  });
}

void GameBoard::OnDisable() {
  EventManager::SceneChange.Remove(sceneListener_);
  EventManager::Revive.Remove(reviveListener_);
  // Both ids go back to 0 once removed; OnEnable registers anew and stores fresh ones.
  sceneListener_ = reviveListener_ = 0;
  Timer::StopByThis(startTimer_);
  startTimer_ = {};
}

void GameBoard::Update() {
  const float dt = static_cast<float>(world().time().deltaTime);
  // The cooldowns count down on scaled game time and run on below zero, while the icon turns on
  // unscaled time and so keeps its pace when the game is slowed.
  cdReset -= dt;
  cdTip -= dt;
  engine::Object* icon = refreshIcon.Get();
  if (!_tween || !icon) return;
  const float real = static_cast<float>(world().time().unscaledDeltaTime);
  const engine::Vector3 e = icon->localEulerAngles();
  // Subtracting turns the icon by 120 degrees a second: half a second takes z from 90 to 30. fmod
  // keeps the result between -360 and 360, so the angle does not grow over a long hint.
  icon->SetLocalEulerAngles(
      {e.x, e.y, std::fmod(e.z - kRefreshIconDegreesPerSecond * real, 360.0f)});
}

void GameBoard::ShowOrHideRefreshIConTween(bool show) {
  _tween = show;
  // Stopping puts the icon upright again instead of leaving it at the angle of its last frame.
  if (!show)
    if (engine::Object* icon = refreshIcon.Get()) icon->SetLocalEulerAngles({0, 0, 0});
}

void GameBoard::OnApplicationPause(bool paused) {
  if (paused) return;
  DataController* data = DataController::Ins();
  // Acts on the return to the app, not on leaving it. The level must be live, so a level already
  // held by a dialog, or not yet started, gets no pause dialog on top.
  if (data && data->isGameStart && Ins() == this) PauseDialog::Show(true);
}

void GameBoard::OnSceneChange() {
  DataController* data = DataController::Instance();
  if (SceneImage && data->GetSceneImage()) SceneImage->SetSprite(data->GetSceneImage());
}

void GameBoard::OnRevive() {
  SoundEffects::Play("Audio/revive");
  if (StoreCellController* bar = cellController.Get())
    for (int i = 0; i < 3; ++i) bar->RevokeLast();
}

void GameBoard::OnPauseClick() {
  PauseDialog::Show(false);
}

void GameBoard::OnPigClick() {
  PiggyBankDialog::Show();
}

void GameBoard::GiodeShow() {
  GuideBoard::Show(_level);
}

// The props' rules live in the game core's GameProps beside this component.
void GameBoard::Revoke() {
  if (GameProps* props = object().GetComponent<GameProps>()) props->Revoke();
}
void GameBoard::Tip() {
  if (GameProps* props = object().GetComponent<GameProps>()) props->Tip();
}
void GameBoard::ResetBoard() {
  ShowOrHideRefreshIConTween(false);  // the hint is taken
  if (GameProps* props = object().GetComponent<GameProps>()) props->ResetBoard();
}

// ---- holds: the level's own gate counts them (LevelLive); the page adds the lesson that
// waits for the last dialog and the end of the attempt.

int GameBoard::Holds() const {
  // Without a data controller nothing can hold the level, so a lesson opens at once.
  DataController* data = DataController::Ins();
  return data ? data->isGameStart.holds() : 0;
}

void GameBoard::HoldLevel() {
  if (DataController* data = DataController::Ins()) data->isGameStart.Hold();
}

void GameBoard::ReleaseLevel() {
  DataController* data = DataController::Ins();
  if (!data) return;
  // Released first, then counted. With two dialogs open and the lesson of level 3 waiting, the
  // first release leaves 1 hold and does nothing more; the second leaves 0 and calls ShowGuide(3),
  // which clears the wait and opens the lesson.
  data->isGameStart.Release();
  GameBoard* b = Ins();
  if (b && data->isGameStart.holds() == 0 && b->pendingGuide_ > 0 && !b->ended_)
    b->ShowGuide(b->pendingGuide_);
}

void GameBoard::EndLevel() {
  if (GameBoard* b = Ins()) {
    // Set before the timer is stopped and cleared only by the next OnUIShow.
    b->ended_ = true;
    Timer::StopByThis(b->startTimer_);
    b->startTimer_ = {};
  }
  if (DataController* data = DataController::Ins()) {
    data->isGameStart.Want(false);
    data->isingame = false;
  }
}

void GameBoard::ResumeAfterRevive() {
  GameBoard* b = Ins();
  DataController* data = DataController::Ins();
  // Records only the wish to run: a dialog still open keeps its hold, and the level goes live when
  // the last hold is released.
  if (b && data && !b->ended_) data->isGameStart.Want(true);
}

}  // namespace UI
