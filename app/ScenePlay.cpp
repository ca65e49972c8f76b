// Setting up, watching and tearing down a played game scene.
#include "app/ScenePlay.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "game/SoundEffects.h"

namespace app {
namespace {

// Long enough to see the last match (or the full bar) before the board changes.
constexpr double kPauseBeforeNextStart = 1.5;

}  // namespace

ScenePlay::ScenePlay(engine::World& world, engine::audio::SoundService* sound)
    : world_(world), tweens_(world) {
  SoundEffects::Use(sound);
  // The services load from this World's settings: none kept from an earlier run.
  UI::Services::Reset();
}

ScenePlay::~ScenePlay() {
  watchHook_ = {};
  // What the played levels earned; nothing may escape a destructor.
  try {
    if (level_ > 0) UI::Services::SaveServices();
  } catch (const std::exception& e) {
    engine::LogError(std::string("[App] the services could not be saved: ") + e.what());
  }
  UI::Services::Reset();
  // Pooled tiles belong to this World; the pools must not outlive it.
  Tools::ClearPool();
  SoundEffects::Use(nullptr);
}

std::unique_ptr<ScenePlay> ScenePlay::Start(engine::World& world,
                                            engine::audio::SoundService* sound,
                                            const std::string& scene, int level) {
  std::unique_ptr<ScenePlay> play(new ScenePlay(world, sound));
  if (!world.LoadScene(scene)) {
    engine::LogError("[App] cannot load the scene \"" + scene + "\"");
    return nullptr;
  }
  play->board_ = world.FindObjectOfType<GameTestBoard>();
  if (!play->board_) {
    engine::LogError("[App] the scene \"" + scene + "\" has no game board");
    return nullptr;
  }
  if (!play->StartLevel(level)) return nullptr;
  play->watchHook_ =
      world.AddFrameHook(engine::FramePhase::Update, [p = play.get()] { p->Watch(); });
  return play;
}

bool ScenePlay::StartLevel(int level) {
  GameTestBoard* board = board_.Get();
  if (!board || !board->StartLevel(level)) {
    engine::LogError("[App] cannot start level " + std::to_string(level));
    return false;
  }
  level_ = level;
  announcedLive_ = false;
  failsSeen_ = 0;
  nextStartAt_ = -1;
  engine::LogInfo("[App] level " + std::to_string(level) + " starting");
  return true;
}

bool ScenePlay::live() const {
  DataController* data = DataController::Ins();
  return data && data->isGameStart;
}

int ScenePlay::tilesInBar() const {
  DataController* data = DataController::Ins();
  return data ? data->eliminateAreaOccupation : 0;
}

int ScenePlay::tilesOnBoard() const {
  DataController* data = DataController::Ins();
  return data ? data->squareLeft - data->eliminateAreaOccupation : 0;
}

void ScenePlay::LogSummary() const {
  engine::LogInfo("[App] level " + std::to_string(level_) + (live() ? " live" : " not live") +
                  ": " + std::to_string(tilesOnBoard()) + " tiles on the board, " +
                  std::to_string(tilesInBar()) + " in the bar");
}

void ScenePlay::Watch() {
  DataController* data = DataController::Ins();
  if (!data) return;
  const double now = world_.time().time;
  if (nextStartAt_ >= 0) {
    if (now >= nextStartAt_ && !StartLevel(nextLevel_)) {
      // The level table can't serve it: play the last good level again.
      nextStartAt_ = -1;
      StartLevel(level_);
    }
    return;
  }
  if (!data->isGameStart) return;
  if (!announcedLive_) {
    announcedLive_ = true;
    engine::LogInfo("[App] level " + std::to_string(level_) + " is live");
  }
  if (data->squareLeft == 0) {
    engine::LogInfo("[App] level " + std::to_string(level_) + " cleared");
    nextLevel_ = level_ + 1;
    nextStartAt_ = now + kPauseBeforeNextStart;
  } else if (data->failTimes > failsSeen_) {
    failsSeen_ = data->failTimes;
    engine::LogInfo("[App] level " + std::to_string(level_) + ": the bar is full, starting again");
    nextLevel_ = level_;
    nextStartAt_ = now + kPauseBeforeNextStart;
  }
}

}  // namespace app
