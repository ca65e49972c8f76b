// The UI model's cost for a board-sized page: 300 tiles (a body picture and a hit area each)
// and 20 texts on a 1080 × 1920 canvas. Layout plus drawing into the list, the hit test,
// and a whole frame in which a tap reaches its click handler.
#include <benchmark/benchmark.h>

#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/testing/UiTestInput.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Board {
  engine::testing::World world;
  Button* last = nullptr;
  int clicks = 0;
  Board() {
    UISystem::Install(world, {});
    Object* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    for (int i = 0; i < 300; ++i) {
      Object* cell = world.CreateObject("Cell", canvas);
      auto* rt = cell->AddComponent<RectTransform>();
      rt->SetSizeDelta({120, 110});
      rt->SetAnchoredPosition({-480.0f + 120 * (i % 9), -800.0f + 50 * (i / 9)});
      cell->AddComponent<Image>()->raycastTarget = false;
      Object* hit = world.CreateObject("Hit", cell);
      hit->AddComponent<RectTransform>()->SetSizeDelta({120, 110});
      auto* img = hit->AddComponent<Image>();
      img->SetColor({1, 1, 1, 0});
      last = hit->AddComponent<Button>();
    }
    for (int i = 0; i < 20; ++i) {
      Object* label = world.CreateObject("Label", canvas);
      label->AddComponent<RectTransform>()->SetSizeDelta({600, 60});
      auto* t = label->AddComponent<Text>();
      t->SetText("Level 12 · 第 12 关");
      t->SetFontSize(44);
    }
    last->onClick.AddListener([this] { ++clicks; });
    world.Step();
  }
};

// A change noted before each pass: the whole tree laid out and collected again.
void BM_LayoutAndDraw(benchmark::State& state) {
  Board b;
  UISystem& ui = *UISystem::Of(b.world);
  for (auto _ : state) {
    b.world.NoteChange();
    ui.Layout();
    benchmark::DoNotOptimize(ui.Draw().Size());
  }
}
BENCHMARK(BM_LayoutAndDraw)->Unit(benchmark::kMicrosecond);

// Nothing changed since the last pass: the kept layout and list.
void BM_LayoutAndDrawNothingChanged(benchmark::State& state) {
  Board b;
  UISystem& ui = *UISystem::Of(b.world);
  for (auto _ : state) {
    ui.Layout();
    benchmark::DoNotOptimize(ui.Draw().Size());
  }
}
BENCHMARK(BM_LayoutAndDrawNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  Board b;
  UISystem& ui = *UISystem::Of(b.world);
  for (auto _ : state) benchmark::DoNotOptimize(ui.HitTest({540, 960}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTap(benchmark::State& state) {
  Board b;
  for (auto _ : state) engine::ui::testing::Tap(b.world, b.last->object());
  if (b.clicks != static_cast<int>(state.iterations()))
    state.SkipWithError("a tap missed its click");
}
BENCHMARK(BM_FrameWithTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
