// The game core's hot paths on the largest level of the shipped table: building the board
// (level data, allocation, tile objects) and the worst tap's board work (removal, uncover
// walk, re-look of the tiles below), measured with the return that undoes it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/FloorController.h"
#include "game/FloorMaker.h"
#include "game/GameTestBoard.h"
#include "game/RegisterGame.h"
#include "game/SquareCell.h"
#include "game/SquareConfig.h"
#include "ui/RegisterUiEffects.h"

namespace {

// Member order matters: tweens is built from world, so world must be declared first. The UI system
// receives a pointer to textures, which therefore has to stay alive as long as the world uses it.
struct Scene {
  engine::render::NullTextureRegistry textures;
  engine::testing::World world{engine::testing::Options{.seed = 5}};
  engine::WorldTweens tweens{world};
  GameTestBoard* board = nullptr;
  int largest = 0;

  Scene() {
    QUI::RegisterUiEffects();  // the scene's frame opens with a curtain
    RegisterGame();
    engine::ui::UISystemOptions ui;
    ui.textures = &textures;
    std::string root = world.resourcesDir();
    // root is captured by copy because the callback is handed over in the options and may run
    // after this constructor has returned. A file that cannot be opened gives nullopt, not an
    // empty text.
    ui.readAtlas = [root](std::string_view path) -> std::optional<std::string> {
      std::ifstream in(root + "/" + std::string(path) + ".atlas.json");
      if (!in) return std::nullopt;
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    };
    engine::ui::UISystem::Install(world, ui);
    world.LoadScene("Scenes/GameTest");
    board = world.FindObjectOfType<GameTestBoard>();
    const auto& levels = SquareConfig::Instance()->LevelData();
    // With >=, the last of equally large levels wins. Totals of 40, 90, 90 pick index 2, and the
    // increment below turns that into level number 3, the one-based form InitLevelData is given.
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].TotalSquare() >= levels[largest].TotalSquare()) largest = static_cast<int>(i);
    ++largest;
  }
  void ClearBoard() {
    // The child list is copied first, so destroying children cannot disturb the list being walked.
    for (auto& maker : board->floorController->floors)
      for (engine::Object* child : std::vector<engine::Object*>(maker->object().children()))
        world.Destroy(child);
    Tools::ClearPool();
    world.Step();
  }
};

// Created on first use, shared by the benchmarks and never deleted, so no destructor runs at exit.
// Tiles left by one benchmark are still there for the next, which is why those that build a board
// clear it first.
Scene& TheScene() {
  static Scene* s = new Scene();
  return *s;
}

void BM_BuildLargestBoard(benchmark::State& state) {
  Scene& s = TheScene();
  DataController* data = DataController::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    s.ClearBoard();
    state.ResumeTiming();
    data->InitLevelData(s.largest, true);
    s.board->floorController->GenCells();
  }
  state.counters["tiles"] = static_cast<double>(data->cells.size());
  state.counters["level"] = s.largest;
}
BENCHMARK(BM_BuildLargestBoard)->Unit(benchmark::kMicrosecond);

// Counts look calls of both kinds, not distinct tiles: a tile told twice counts twice.
struct Counter : CellLooks {
  int n = 0;
  void SetWhite(const CellKey&) override { ++n; }
  void SetGray(const CellKey&) override { ++n; }
};

// The free tile whose removal re-looks the most tiles below it.
CellKey WorstTile(const Level& level) {
  // Starting at -1 lets the first free tile win even with a count of 0; ties keep the earlier
  // tile. With no free tile, this initial key is returned.
  CellKey worst(0, 0, 1);
  int most = -1;
  for (const Floor& f : level.Levels())
    for (int x = 0; x < f.Side(); ++x)
      for (int y = 0; y < f.Side(); ++y) {
        if (!f.IsHearACell(x, y) || level.IsCellCovered(x, y, f.level)) continue;
        // Each candidate is removed from a fresh clone, so earlier trials cannot uncover tiles or
        // change later counts.
        Level copy = level.CloneMe();
        Counter c;
        copy.RemoveCell(x, y, f.level, c);
        if (c.n > most) {
          most = c.n;
          worst = CellKey(x, y, f.level);
        }
      }
  return worst;
}

void BM_WorstTapLargestLevel(benchmark::State& state) {
  Scene& s = TheScene();
  DataController* data = DataController::Instance();
  s.ClearBoard();
  data->InitLevelData(s.largest, true);
  s.board->floorController->GenCells();
  // Chosen before the loop, since the search clones the level once per free tile.
  const CellKey k = WorstTile(*data->levelData);
  for (auto _ : state) {
    // The pair must leave the board as it was, because the next iteration removes the same tile
    // again.
    data->RemoveCell(k.one, k.two, k.three);
    data->RevokeCell(k.one, k.two, k.three);
  }
  Counter c;
  // Counting on a clone covers one removal without its return and leaves the live level data
  // untouched.
  Level copy = data->levelData->CloneMe();
  copy.RemoveCell(k.one, k.two, k.three, c);
  state.counters["relooked"] = c.n;
  state.counters["floor"] = k.three;
}
BENCHMARK(BM_WorstTapLargestLevel)->Unit(benchmark::kMicrosecond);

// The same work on the level record alone (no tile objects).
void BM_WorstTapWalkOnly(benchmark::State& state) {
  Scene& s = TheScene();
  // largest is one-based, so level 3 is element 2. The clone keeps the shared level table
  // unchanged.
  Level level = SquareConfig::Instance()->LevelData()[s.largest - 1].CloneMe();
  const CellKey k = WorstTile(level);
  // This total grows over all iterations, removals and returns alike; it is only read at the end
  // to keep the work from being optimised away.
  Counter c;
  for (auto _ : state) {
    level.RemoveCell(k.one, k.two, k.three, c);
    level.RevokeCell(k.one, k.two, k.three, c);
  }
  benchmark::DoNotOptimize(c.n);
}
BENCHMARK(BM_WorstTapWalkOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
