// The in-game page "UI/GameBoard": the floors, the slot bar, the progress bar, the prop
// buttons, the pause and piggy-bank buttons and the background. Showing it builds the board
// and flies the floors in; 1.5 s after the show the level goes live.
//
// Dialogs opened over the page hold the level (HoldLevel/ReleaseLevel): the first hold
// remembers whether the level was live and stops it, the last release makes it live again
// only if it was (or if its 1.5 s start came due meanwhile). So a dialog that closes never
// makes live a level that was not live when it opened, and the start timer never makes the
// level live under an open dialog; closing the page cancels the timer.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SingleUiBehaviour.h"

class FloorController;
class ProgressBar;
class StoreCellController;

namespace UI {

class GameBoard : public QUI::SingleUiBehaviour<GameBoard> {
 public:
  static constexpr float kStartDelay = 1.5f;

  // Stops the level, empties the object pool, marks the level in game and covers the current
  // page with "UI/GameBoard" on the menu root.
  static void Show();
  // The stars now lit on the progress bar (0 without a page).
  static int GetFinalStars();
  // Runs or stops the shuffle icon's animation (the number-pair board asks for it when no
  // pair is left among the free cells). For now it only records the wish.
  void ShowOrHideRefreshIConTween(bool show) { refreshIconTweening_ = show; }
  bool RefreshIconTweening() const { return refreshIconTweening_; }

  engine::Ref<StoreCellController> cellController;
  engine::Ref<engine::Object> RevokeTran;
  engine::Ref<engine::Object> TipTran;
  engine::Ref<engine::ui::Image> SceneImage;
  engine::Ref<engine::ui::Text> levelLabel;
  engine::Ref<FloorController> floorController;
  engine::Ref<ProgressBar> progressbar;
  int _level = 0;
  float cdReset = 0;
  float cdTip = 0;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ---- buttons
  void OnPauseClick();
  void OnPigClick();
  void GiodeShow();
  void OnTreasureBoxClick() {}
  void Revoke();
  void Tip();
  void ResetBoard();

  // ---- the level's holds (see the file comment); static so dialogs need no page: without an
  // open page they do nothing.
  static void HoldLevel();
  static void ReleaseLevel();
  // The attempt ended (win or loss): no release makes it live again.
  static void EndLevel();
  // The revive was taken: the last release makes the level live.
  static void ResumeAfterRevive();
  int Holds() const { return holds_; }

 private:
  void StartLive();
  void ShowGuide(int level);
  // Hands the prop buttons to the tutorial-target table.
  void InjectGuideTargets();
  void OnSceneChange();
  void OnRevive();

  engine::TaskHandle startTimer_;
  int holds_ = 0;
  bool liveWanted_ = false;  // what the last release restores
  bool ended_ = false;
  int pendingGuide_ = 0;  // the lesson waiting for the dialogs to close
  int sceneListener_ = 0;
  int reviveListener_ = 0;
  bool refreshIconTweening_ = false;
};

}  // namespace UI
