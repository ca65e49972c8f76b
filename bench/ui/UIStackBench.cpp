// Opening and closing a dialog of 50 objects (a dimming backdrop and a dialog of 49) with the
// page stack, over the board of the largest level: destroyed on close and instantiated anew
// each time, and parked in the pool and reused. Beside them, the floor: copying one
// 1080 × 1920 screen buffer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/render/NullTextureRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/DataController.h"
#include "game/FloorController.h"
#include "game/GameTestBoard.h"
#include "game/RegisterGame.h"
#include "game/SquareConfig.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"
#include "ui/UIMod.h"

namespace {

// A file that cannot be opened reads as empty text, so a missing file and an empty one look alike;
// the atlas and template readers below both turn that into nullopt.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A dialog of 49 objects: the root, a title, a panel and a grid of 46 cells on the panel.
std::string DialogTemplate() {
  std::string children;
  for (int i = 0; i < 46; ++i) {
    // JSON allows no trailing comma, so the separator goes before each cell except the first.
    if (i) children += ",";
    // Six cells to a row, 120 apart across and 80 apart down. Cell 0 lands at (-300, 300); cell 45
    // is column 3 of row 7, at (60, -260). The 46 cells fill seven rows and four places of an
    // eighth.
    children +=
        R"({ "name": "Cell", "rect": { "pos": [)" + std::to_string(-300 + 120 * (i % 6)) + ", " +
        std::to_string(300 - 80 * (i / 6)) +
        R"(], "size": [100, 70] }, "components": [ { "type": "Image", "props": { "color": "#FFC83D" } } ] })";
  }
  return R"({ "name": "BenchDialog", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
    "children": [
      { "name": "Title", "rect": { "pos": [0, 420], "size": [700, 120] },
        "components": [ { "type": "Text", "props": { "text": "Shop", "fontSize": 72 } } ] },
      { "name": "Panel", "rect": { "size": [900, 1000] },
        "components": [ { "type": "Image", "props": { "color": "#FFFFFF" } } ],
        "children": [ )" +
         children + R"( ] } ] })";
}

// The world both dialog benchmarks run in. Members are built in the order declared, so world has
// to stand before tweens, which is constructed from it.
struct Scene {
  engine::render::NullTextureRegistry textures;
  engine::testing::World world{engine::testing::Options{.seed = 5}};
  engine::WorldTweens tweens{world};
  // Templates served from memory, keyed by template path. The template source reads this map
  // through the captured this, so the Scene must outlive the world's use of that source and must
  // not move.
  std::map<std::string, std::string> extra;
  QUI::UIMod<>* root = nullptr;

  Scene() {
    engine::ui::UISystemOptions ui;
    ui.textures = &textures;
    const std::string dir = world.resourcesDir();
    // dir is captured by value because it is a local of this constructor, while the reader is kept
    // in the UI options beyond it.
    ui.readAtlas = [dir](std::string_view path) -> std::optional<std::string> {
      std::string text = ReadFile(dir + "/" + std::string(path) + ".atlas.json");
      if (text.empty()) return std::nullopt;
      return text;
    };
    engine::ui::UISystem::Install(world, ui);
    QUI::RegisterUi();
    QUI::RegisterUiEffects();
    RegisterGame();
    extra["UI/BenchDialog"] = DialogTemplate();
    // The in-memory map is asked first, so UI/BenchDialog comes from DialogTemplate and any other
    // path from a .tmpl.json file in the resources folder.
    engine::TemplateLibrary::Of(world).SetSource(
        [this, dir](std::string_view path) -> std::optional<std::string> {
          auto it = extra.find(std::string(path));
          if (it != extra.end()) return it->second;
          std::string text = ReadFile(dir + "/" + std::string(path) + ".tmpl.json");
          if (text.empty()) return std::nullopt;
          return text;
        });
    world.LoadScene("Scenes/GameTest");
    auto* board = world.FindObjectOfType<GameTestBoard>();
    if (!board) {
      // Without the board there is nothing to open a dialog over, so the world's log goes to
      // stderr before the abort, to show why the scene failed.
      for (const auto& e : world.log().Entries()) fprintf(stderr, "%s\n", e.text.c_str());
      std::abort();
    }
    const auto& levels = SquareConfig::Instance()->LevelData();
    int largest = 0;
    // The >= lets the later level win a tie: totals of 30, 90 and 90 give index 2. InitLevelData
    // is then passed index + 1, here 3.
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].TotalSquare() >= levels[largest].TotalSquare()) largest = static_cast<int>(i);
    DataController::Instance()->InitLevelData(largest + 1, true);
    board->floorController->GenCells();
    engine::Object* menu = world.CreateObject("MainMenu");
    menu->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
    root = menu->AddComponent<QUI::UIMod<>>();
    world.Step();
  }
};

// Counts the object itself and its descendants, so a leaf gives 1 and the bench dialog's root 49.
size_t CountObjects(const engine::Object& o) {
  size_t n = 1;
  for (engine::Object* child : o.children()) n += CountObjects(*child);
  return n;
}

// Built on first use and never deleted, so both dialog benchmarks share one world and the costly
// set-up stays outside their timed loops.
Scene& TheScene() {
  static Scene* s = new Scene();
  return *s;
}

// Opens the pair once to warm up and once to check and count it, then times open and close
// together; destroy goes to each Back and is the sole difference between the two benchmarks.
void OpenAndClose(benchmark::State& state, bool destroy) {
  Scene& s = TheScene();
  const std::vector<std::string> names{"UI/AlphaBg", "UI/BenchDialog"};
  s.root->Overlay(names);  // warms the template cache (and, pooled, the pool)
  s.root->Back(destroy);
  size_t objects = 0;
  QUI::UIGroupPtr first = s.root->Overlay(names);
  if (!first) {
    std::string why = "the dialog did not open";
    // The world's warnings and errors are joined to the skip message, so the benchmark's own
    // output tells why nothing opened.
    for (const auto& e : s.world.log().Entries())
      if (e.level >= engine::LogLevel::Warning) why += "; " + e.text;
    state.SkipWithError(why.c_str());
    return;
  }
  // Counted while the group is still open, since closing with destroy set gives its instances up.
  for (auto& item : first->Items) objects += CountObjects(*item.Instance.Get());
  s.root->Back(destroy);
  for (auto _ : state) {
    s.root->Overlay(names);
    s.root->Back(destroy);
    // The step is kept out of the measured time, but has to run in each iteration, or destroyed
    // dialogs would pile up over the run.
    state.PauseTiming();
    s.world.Step();  // frees what was destroyed, as the frame's end does
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
  // The scene is shared, so the page stack is cleaned before another benchmark uses it.
  s.root->Clean(true);
}

void BM_DialogOpenCloseDestroyed(benchmark::State& state) {
  OpenAndClose(state, true);
}
BENCHMARK(BM_DialogOpenCloseDestroyed)->Unit(benchmark::kMicrosecond);

void BM_DialogOpenClosePooled(benchmark::State& state) {
  OpenAndClose(state, false);
}
BENCHMARK(BM_DialogOpenClosePooled)->Unit(benchmark::kMicrosecond);

void BM_FloorCopyScreenBuffer(benchmark::State& state) {
  // Four bytes a pixel make 8,294,400 bytes. Both vectors are filled here, so first-touch page
  // costs fall outside the loop.
  std::vector<uint8_t> from(1080 * 1920 * 4, 7), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorCopyScreenBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
