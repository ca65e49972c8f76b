/*
 * Builds a complete game world for one test, with its own settings folder, UI, sound and board
 * scene, and drives it in coarse frames. The constructor points process-wide hooks (the enciphered
 * store, the sound effects, the services) at this world and the destructor clears them, so two
 * harnesses must not be alive at once. A test usually calls Start, then taps tiles and reads the
 * board through the helpers, which look up the live data on every call. CheckInvariants needs a
 * started level, because it reads the level data directly.
 */
#include "PlayHarness.h"

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/ui/Image.h"
#include "foundation/common/Tools.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/CommonService.h"
#include "game/DataController.h"
#include "game/GameTestBoard.h"
#include "game/Services.h"
#include "game/SoundEffects.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"
#include "tests/support/ReadFile.h"
#include "tests/support/board/BoardView.h"

namespace gametest {

Harness::Harness(uint64_t seed, const std::string& resourcesDir) {
  static int counter = 0;
  // Process id plus counter keeps folders apart between parallel test processes and between
  // harnesses in one process. Clearing it first removes leftovers from a past process with the
  // same id.
  folder_ = std::filesystem::temp_directory_path() /
            ("tristack-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  store_ = std::make_unique<engine::SettingsStore>(engine::SettingsStore::InFolder(folder_));
  // Set before the scene loads, so that saved values read during loading come from the new, empty
  // folder.
  QPlugin::Security::PlayerPrefsAES::UseStore(store_.get());
  // Coarse frames: the tests check outcomes, not motion, and the board draws every frame.
  world_ = std::make_unique<engine::testing::World>(
      engine::testing::Options{.seed = seed, .frameSeconds = 0.1, .resourcesDir = resourcesDir});
  tweens_ = std::make_unique<engine::WorldTweens>(*world_);
  std::string root = world_->resourcesDir();
  engine::ui::UISystemOptions ui;
  ui.textures = &textures_;
  // The root is captured by value because the reader can be called after this constructor has
  // returned.
  ui.readAtlas = [root](std::string_view path) {
    return tests::ReadFile(std::filesystem::path(root) / (std::string(path) + ".atlas.json"));
  };
  engine::ui::UISystem::Install(*world_, ui);
  soundService_ = std::make_unique<engine::audio::SoundService>(backend_, [](std::string_view p) {
    return std::optional<std::string>(std::string(p) + ".wav");
  });
  SoundEffects::Use(soundService_.get());
  UI::Services::Reset();
  world_->LoadScene("Scenes/GameTest");
  board_ = world_->FindObjectOfType<GameTestBoard>();
}

// The order matters: sound is detached before its service dies, the pool is emptied while the
// world still exists, and the tweens go before the world they were built on. The store is unhooked
// before its folder is deleted, and the error code keeps a failed delete from throwing out of a
// destructor.
Harness::~Harness() {
  SoundEffects::Use(nullptr);
  Tools::ClearPool();
  tweens_.reset();
  world_.reset();
  UI::Services::Reset();
  QPlugin::Security::PlayerPrefsAES::UseStore(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

DataController& Harness::Data() {
  return *DataController::Instance();
}
StoreCellController& Harness::Bar() {
  return *board_->storeCellController;
}

bool Harness::Start(int level) {
  if (!board_ || !board_->StartLevel(level)) {
    for (auto& e : world_->log().Entries()) std::fprintf(stderr, "log: %s\n", e.text.c_str());
    return false;
  }
  // Settle runs only if the game started within the limit; the comma then makes the result true. A
  // timeout gives false without settling.
  return world_->RunUntil([&] { return Data().isGameStart; }, 10) && (Settle(), true);
}

std::vector<SquareCell*> Harness::BoardTiles() {
  return tests::BoardTiles(Data());
}

std::vector<SquareCell*> Harness::FreeTiles() {
  return tests::FreeTiles(Data());
}

int Harness::Kind(const SquareCell* cell) {
  return tests::TileKind(Data(), cell);
}

std::vector<int> Harness::BarKinds() {
  return tests::BarKinds(Data(), Bar());
}

bool Harness::Tap(SquareCell* cell) {
  return tests::TapThroughHitTest(*world_, tests::TileHitArea(*cell), tests::HitMust::BeTheTarget);
}

void Harness::Settle() {
  world_->RunUntilIdle(30);
}

// Returns an empty string when every rule holds, otherwise all breaches joined into one text.
std::string Harness::CheckInvariants() {
  std::ostringstream err;
  std::map<int, int> counts;
  DataController& data = Data();
  for (SquareCell* c : BoardTiles()) {
    ++counts[Kind(c)];
    const bool covered = data.levelData->IsCellCovered(c->x, c->y, c->level);
    // White means free, so a tile is wrong when white and covered are equal: both true or both
    // false.
    if (c->IsWhite() == covered)
      err << "tile (" << c->x << "," << c->y << "," << c->level << ") looks "
          << (covered ? "free but is covered; " : "covered but is free; ");
  }
  // Bar tiles count too: four of a kind on the board and two in the bar make 6, a whole number of
  // triples.
  for (int k : BarKinds()) ++counts[k];
  for (auto [kind, n] : counts)
    if (n % 3 != 0) err << "kind " << kind << " has " << n << " tiles; ";
  // The flags of the level copy are exactly the tiles on the board.
  int flags = data.levelData->TileCount();
  int onBoard = static_cast<int>(BoardTiles().size());
  if (flags != onBoard) err << flags << " flags but " << onBoard << " tiles on the board; ";
  // Equal totals could still hide a tile and a flag at different cells, so each tile is also
  // matched to a flag on any floor with its number.
  for (SquareCell* c : BoardTiles()) {
    bool set = false;
    for (const Floor& f : data.levelData->Levels())
      if (f.level == c->level && f.IsHearACell(c->x, c->y)) set = true;
    if (!set) err << "tile (" << c->x << "," << c->y << "," << c->level << ") has no flag; ";
  }
  return err.str();
}

int Harness::LogCount(std::string_view fragment) {
  int n = 0;
  for (auto& e : world_->log().Entries())
    if (e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace gametest
