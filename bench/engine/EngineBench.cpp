// The engine's own per-frame and instantiation costs: a frame of 10,000 updating components,
// a frame of a 300-tile board, instantiating a 300-node template, cloning a 300-node object.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLibrary.h"

namespace {

// Update does one time read and one float addition, so a frame full of these costs little beyond
// the engine's own work of reaching each component.
class Spinner : public engine::Component {
 public:
  float angle = 0;
  void Update() override { angle += world().time().deltaTime; }
};

class TileCell : public engine::Component {  // no Update: costs nothing per frame
 public:
  int kind = 0;
  engine::Ref<engine::Object> icon;
};

ENGINE_COMPONENT(Spinner, "Bench.Spinner").field("angle", &Spinner::angle);
ENGINE_COMPONENT(TileCell, "Bench.TileCell")
    .field("kind", &TileCell::kind)
    .field("icon", &TileCell::icon);

// BoardTemplate calls this on every use, so several benchmarks in one process repeat the
// registration; it has to come before any text naming these types is prepared.
void RegisterBenchTypes() {
  engine::RegisterComponent<Spinner>();
  engine::RegisterComponent<TileCell>();
}

void FrameWithUpdatingComponents(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateObject("O")->AddComponent<Spinner>();
  // One frame runs untimed, so whatever the new components need on their first frame stays out of
  // the result.
  world.RunFrame(1.0 / 60);
  for (auto _ : state) world.RunFrame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameOfATileBoard(benchmark::State& state) {
  // range(0): whether each tile also has a component that updates every frame.
  engine::World world;
  auto* board = world.CreateObject("Board");
  for (int i = 0; i < 300; ++i) {
    auto* tile = world.CreateObject("Tile", board);
    auto* icon = world.CreateObject("Icon", tile);
    auto* cell = tile->AddComponent<TileCell>();
    cell->icon = icon;
    if (state.range(0)) tile->AddComponent<Spinner>();
  }
  // Even with argument 0 one component updates, the board's own. With argument 1 there are 301:
  // one per tile plus this one. The board holds 601 objects either way.
  board->AddComponent<Spinner>();
  world.RunFrame(1.0 / 60);
  for (auto _ : state) world.RunFrame(1.0 / 60);
}
BENCHMARK(FrameOfATileBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::string BoardTemplate(int tiles) {
  RegisterBenchTypes();
  std::string s = R"({"name": "Board", "components": [ {"type": "Bench.Spinner"} ], "children": [)";
  for (int i = 0; i < tiles; ++i) {
    if (i) s += ",";
    // Tiles fill rows of 20. Tile 47 gets column 7 and row 2, so pos [840, 220], and kind 47 % 16
    // = 15. The index in the name keeps each "$node" path unique: "Tile47/Icon" starts below the
    // root and leads to that tile's own icon child.
    s += R"({"name": "Tile)" + std::to_string(i) + R"(", "rect": {"pos": [)" +
         std::to_string(i % 20 * 120) + ", " + std::to_string(i / 20 * 110) +
         R"(]}, "components": [ {"type": "Bench.TileCell", "props": {"kind": )" +
         std::to_string(i % 16) + R"(, "icon": {"$node": "Tile)" + std::to_string(i) +
         R"(/Icon"}}} ],
           "children": [ {"name": "Icon"} ]})";
  }
  return s + "]}";
}

void InstantiateTemplate(benchmark::State& state) {
  engine::World world;
  auto& lib = engine::TemplateLibrary::Of(world);
  // 1 + 150 * 2 = 301 nodes
  engine::PrototypePtr proto = lib.PrepareText(BoardTemplate(150), "Bench/Board");
  // PrepareText can yield a null pointer, and the loop dereferences it, so the benchmark ends here
  // with an error instead.
  if (!proto) {
    state.SkipWithError("template did not prepare");
    return;
  }
  for (auto _ : state) {
    engine::Object* o = lib.Instantiate(*proto, nullptr);
    benchmark::DoNotOptimize(o);
    // Destroying the copy and running a zero-length frame happen with the clock stopped: teardown
    // is not counted, and copies do not pile up in the world between iterations.
    state.PauseTiming();
    world.Destroy(o);
    world.RunFrame(0);
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(proto->nodes.size());
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void PrepareTemplate(benchmark::State& state) {
  engine::World world;
  auto& lib = engine::TemplateLibrary::Of(world);
  // Built once before the loop, so assembling the string is not part of the preparing time.
  std::string text = BoardTemplate(150);
  for (auto _ : state) benchmark::DoNotOptimize(lib.PrepareText(text, "Bench/Board"));
}
BENCHMARK(PrepareTemplate)->Unit(benchmark::kMicrosecond);

void CloneLiveObject(benchmark::State& state) {
  engine::World world;
  auto& lib = engine::TemplateLibrary::Of(world);
  // The prepared prototype is a temporary that lives until this statement ends; the loop below
  // copies the live object, not the template.
  engine::Object* original =
      lib.Instantiate(*lib.PrepareText(BoardTemplate(150), "Bench/Board"), nullptr);
  for (auto _ : state) {
    engine::Object* o = engine::Instantiate(*original, nullptr);
    benchmark::DoNotOptimize(o);
    state.PauseTiming();
    world.Destroy(o);
    world.RunFrame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(CloneLiveObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
