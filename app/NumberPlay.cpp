// Setting up and tearing down the number-pair puzzle's developer scene.
#include "app/NumberPlay.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "foundation/common/Tools.h"
#include "game/Services.h"
#include "minigame/Board.h"
#include "minigame/NumberTestRoot.h"
#include "screens/SoundOutput.h"

namespace app {

NumberPlay::NumberPlay(engine::World& world, engine::audio::SoundService* sound)
    : world_(world), tweens_(world) {
  UI::SoundOutput::Use(world, sound);
  UI::Services::Reset();
}

NumberPlay::~NumberPlay() {
  try {
    // root_ is filled only near the end of Start, so a play that failed to load saves nothing, and
    // neither does one whose root has not started. A std::exception is logged here because one
    // leaving a destructor would terminate the program.
    if (root_ && root_->started()) UI::Services::SaveServices();
  } catch (const std::exception& e) {
    engine::LogError(std::string("[App] the services could not be saved: ") + e.what());
  }
  UI::Services::Reset();
  Tools::ClearPool();
  UI::SoundOutput::Use(world_, nullptr);
}

std::unique_ptr<NumberPlay> NumberPlay::Start(engine::World& world,
                                              engine::audio::SoundService* sound, int level) {
  // The constructor is private, so std::make_unique could not call it. From here on each early
  // return destroys play, and its destructor undoes the sound and services set-up.
  std::unique_ptr<NumberPlay> play(new NumberPlay(world, sound));
  if (!world.LoadScene(Game::kNumberTestScene)) {
    engine::LogError(std::string("[App] cannot load the scene \"") + Game::kNumberTestScene + "\"");
    return nullptr;
  }
  Game::NumberTestRoot* root = world.FindObjectOfType<Game::NumberTestRoot>();
  if (!root) {
    engine::LogError("[App] the number-pair scene has no root");
    return nullptr;
  }
  root->level = level;
  play->root_ = engine::Ref<Game::NumberTestRoot>(root);
  engine::LogInfo("[App] number-pair level " + std::to_string(level) + " starting");
  return play;
}

void NumberPlay::LogSummary() const {
  const Game::Board* board = Game::Board::Ins();
  if (!board) {
    engine::LogInfo("[App] no number-pair board");
    return;
  }
  // Indexed by the numeric value of phase(), so the names must keep the order of that enum, and a
  // new phase needs a name here.
  static const char* const kPhases[] = {"idle", "building", "showing", "playing", "won", "lost"};
  // The cast drops the fraction: a timer at 59.9 logs as 59 s.
  engine::LogInfo("[App] number-pair level " + std::to_string(board->level) + " " +
                  kPhases[static_cast<int>(board->phase())] + ": " +
                  std::to_string(board->AllCells().size()) + " cells left, " +
                  std::to_string(static_cast<int>(board->timer)) + " s on the clock");
}

}  // namespace app
