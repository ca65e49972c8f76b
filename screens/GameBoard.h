// The in-game page "UI/GameBoard": the floors, the slot bar, the progress bar, the prop
// buttons, the pause and piggy-bank buttons and the background. Showing it builds the board
// and flies the floors in; 1.5 s after the show the level goes live.
//
// Dialogs opened over the page hold the level (HoldLevel/ReleaseLevel) through the level's
// own gate (LevelLive): the level is live only when it wants to run (its 1.5 s start came
// due, a revive was taken) and no dialog or shuffle holds it. So the start timer never makes
// the level live under an open dialog, and a dialog that closes never makes live a level that
// did not want to run; closing the page cancels the timer.
#pragma once

#include <array>
#include <string_view>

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
  // The page's template (its resource path), for the typed opens.
  static constexpr std::string_view kPage = "UI/GameBoard";

  static constexpr float kStartDelay = 1.5f;
  static constexpr float kRefreshIconDegreesPerSecond = 120;

  // Stops the level, empties the object pool, marks the level in game and covers the current
  // page with "UI/GameBoard" on the menu root.
  static void Show();
  // The stars now lit on the progress bar (0 without a page).
  static int GetFinalStars();

  engine::Ref<StoreCellController> cellController;
  engine::Ref<engine::Object> RevokeTran;
  engine::Ref<engine::Object> TipTran;
  engine::Ref<engine::ui::Image> SceneImage;
  engine::Ref<engine::ui::Text> levelLabel;
  engine::Ref<FloorController> floorController;
  engine::Ref<ProgressBar> progressbar;
  engine::Ref<engine::Object> refreshIcon;  // the shuffle button's icon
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
  int Holds() const;
  // Runs (a slow turn of the shuffle icon, on real time) or stops the shuffle icon's looping
  // animation: the hint that a shuffle would help (the number-pair board asks for it when no
  // pair is left among the free cells).
  void ShowOrHideRefreshIConTween(bool show);
  bool RefreshIconTweening() const { return _tween; }

 private:
  void StartLive();
  void ShowGuide(int level);
  // Hands the prop buttons to the tutorial-target table.
  void InjectGuideTargets();
  void OnSceneChange();
  void OnRevive();

  engine::TaskHandle startTimer_;
  bool ended_ = false;
  int pendingGuide_ = 0;  // the lesson waiting for the dialogs to close
  bool _tween = false;    // the shuffle icon's looping animation runs
  int sceneListener_ = 0;
  int reviveListener_ = 0;
};

}  // namespace UI
