// Scrolling the level select of 120 levels over its full length, one frame per step of 40 px
// (the list's cells recycled and refilled as rows scroll in), with the allocations counted
// once the list has been scrolled through once, and the same page standing still (the frame's
// own allocations, drawing list and layout); beside the floor, copying one 1080 × 1920 screen
// buffer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

#include "app/RegisterModules.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ResourceSources.h"
#include "game/Services.h"
#include "screens/LevelBoard.h"
#include "screens/LevelItem.h"
#include "screens/ModMenu.h"
#include "screens/ScreenServices.h"
#include "ui/list/SimpleScroller.h"

// Every allocation of the program is counted; the replaced operators pair malloc with free,
// which the compiler cannot see through the inlined library calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocs{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Board {
  engine::render::NullTextureRegistry textures;
  engine::testing::World world{engine::testing::Options{.seed = 5}};
  engine::WorldTweens tweens{world};
  SimpleScroller* list = nullptr;

  Board() {
    RegisterModules();
    engine::ui::UISystemOptions ui;
    ui.textures = &textures;
    const std::string dir = world.resourcesDir();
    ui.readAtlas = [dir](std::string_view path) {
      return ReadFile(std::filesystem::path(dir) / (std::string(path) + ".atlas.json"));
    };
    engine::ui::UISystem::Install(world, ui);
    QPlugin::Localization::InstallResourceSources(world);
    engine::Object* o = world.CreateObject("MainMenu");
    o->AddComponent<engine::ui::Canvas>();
    o->AddComponent<UI::ModMenu>()->SetEnabled(false);  // the root only, no start-up
    UI::ScreenServices::Install();
    UI::Services::Reset();
    UI::Services::LoadServices();
    UI::Services::Common().Load(120);
    UI::LevelBoard::Show();
    world.Steps(2);
    if (auto* board = world.FindObjectOfType<UI::LevelBoard>()) list = board->levelScroller.Get();
  }
  // One frame at `offset` px down the list.
  void Frame(float offset) {
    const engine::RecyclingScrollList& l = list->list();
    const int line = static_cast<int>(offset / l.pitch());
    const float into = (offset - line * l.pitch()) / l.cellLength();
    list->ScrollTo(line * l.layout().cellsPerLine, 0, into);
    world.Step();
  }
  float Length() const { return list->list().maxOffset(); }
};

void BM_LevelSelectScroll(benchmark::State& state) {
  static Board* b = new Board();
  if (!b->list) {
    state.SkipWithError("no level list");
    return;
  }
  constexpr float kStep = 40;
  for (float y = 0; y <= b->Length(); y += kStep) b->Frame(y);  // warm: every row once
  float y = 0;
  long frames = 0;
  const long before = g_allocs.load();
  for (auto _ : state) {
    b->Frame(y);
    y += kStep;
    if (y > b->Length()) y = 0;
    ++frames;
  }
  const long allocs = g_allocs.load() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["cells"] = b->list->list().createdCellCount();
  state.counters["list_px"] = b->Length();
}
BENCHMARK(BM_LevelSelectScroll)->Unit(benchmark::kMillisecond);

// The same page standing still: what a frame costs and allocates with no row coming in, so
// that the scroll's own share (rows re-bound and refilled) reads as the difference.
void BM_LevelSelectStill(benchmark::State& state) {
  static Board* b = new Board();
  if (!b->list) {
    state.SkipWithError("no level list");
    return;
  }
  for (int i = 0; i < 10; ++i) b->Frame(1000);
  long frames = 0;
  const long before = g_allocs.load();
  for (auto _ : state) {
    b->Frame(1000);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_LevelSelectStill)->Unit(benchmark::kMillisecond);

// One row filled again with another level, alternating, outside the frame.
void BM_LevelRowFill(benchmark::State& state) {
  static Board* b = new Board();
  auto* holder = b->list ? b->list->GetCellAt(b->list->list().VisibleRange().first) : nullptr;
  auto* row = holder && holder->root ? holder->root->GetComponent<UI::LevelItem>() : nullptr;
  if (!row) {
    state.SkipWithError("no row");
    return;
  }
  const auto& infos = UI::Services::Common().LeveInfos();
  size_t i = 0;
  long fills = 0;
  const long before = g_allocs.load();
  for (auto _ : state) {
    row->SetInfo(infos[i]);
    i = (i + 37) % infos.size();
    ++fills;
  }
  state.counters["allocs_per_fill"] =
      static_cast<double>(g_allocs.load() - before) / static_cast<double>(fills);
}
BENCHMARK(BM_LevelRowFill);

void BM_ScreenCopyFloor(benchmark::State& state) {
  std::vector<unsigned char> a(1080 * 1920 * 4, 1), c(a.size());
  for (auto _ : state) {
    std::memcpy(c.data(), a.data(), a.size());
    benchmark::DoNotOptimize(c.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenCopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
