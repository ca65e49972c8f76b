// Frames of the real board (Scenes/GameTest, level 120) in the headless software renderer,
// at the phone's 540 × 960 and at 1080 × 1920: while every tile moves (the floors flying in),
// while only the progress bar moves (the level live, nobody tapping), and the UI pass alone
// when nothing changed. The floor beside them: one screen buffer memset and memcpy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AppSession.h"
#include "app/ScenePlay.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct Board {
  std::unique_ptr<app::AppSession> session;

  Board(int w, int h) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto dir = std::filesystem::temp_directory_path() /
               ("tristack-board-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    app::AppOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.scene = "Scenes/GameTest";
    o.level = 120;
    o.fixedStep = kStep;
    o.dataDir = dir.string();
    int code = 0;
    session = app::AppSession::Start(o, code);
  }
  ~Board() {
    auto dir = session ? session->world().dataDir() : std::string();
    session.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void Frame() {
    session->RunFrame(kStep);
    session->EndFrame();
  }
  bool Live() { return session->play()->live(); }
  // Runs frames until the level is live and a few more, so that only the clock moves.
  bool RunUntilLive() {
    for (int i = 0; i < 600 && !Live(); ++i) Frame();
    for (int i = 0; i < 10; ++i) Frame();
    return Live();
  }
};

void Counters(benchmark::State& state, Board& b) {
  const auto& st = b.session->backend().LastStats();
  state.counters["commands"] = static_cast<double>(b.session->ui().drawList().Size());
  state.counters["drawn"] = st.copies + st.scaled + st.fills + st.texts + st.meshes;
  state.counters["redrawn_px"] = st.redrawnPixels;
}

// range(2) = 1: the whole target drawn every frame, as if every tile moved at once.
void BM_TilesMoving(benchmark::State& state) {
  engine::LogCapture quiet;
  Board b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!b.session) return state.SkipWithError("the board did not start");
  for (int i = 0; i < 3; ++i) b.Frame();  // pictures loaded and pre-scaled
  double redrawn = 0;
  for (auto _ : state) {
    if (b.Live()) {
      state.PauseTiming();
      b.session->play()->RestartLevel();
      b.Frame();
      state.ResumeTiming();
    }
    if (state.range(2)) b.session->backend().Invalidate();
    b.Frame();
    redrawn += static_cast<double>(b.session->backend().LastStats().redrawnPixels);
  }
  Counters(state, b);
  state.counters["mean_redrawn_px"] = redrawn / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TilesMoving)
    ->ArgNames({"w", "h", "whole"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ProgressBarOnly(benchmark::State& state) {
  engine::LogCapture quiet;
  Board b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!b.session || !b.RunUntilLive()) return state.SkipWithError("the level did not go live");
  double redrawn = 0, redraws = 0;
  for (auto _ : state) {
    b.Frame();
    const auto px = b.session->backend().LastStats().redrawnPixels;
    redrawn += static_cast<double>(px);
    redraws += px > 0;
  }
  if (!b.Live()) state.SkipWithError("the level ended while measuring");
  Counters(state, b);
  // How often the bar moved a pixel, and how much of the screen a frame redrew on average.
  state.counters["frames_redrawn"] = redraws / static_cast<double>(state.iterations());
  state.counters["mean_redrawn_px"] = redrawn / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProgressBarOnly)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

// Layout, collection and the draw list with nothing changed since the last pass; the
// backend is left out.
void BM_UiPassNothingChanged(benchmark::State& state) {
  engine::LogCapture quiet;
  Board b(540, 960);
  if (!b.session || !b.RunUntilLive()) return state.SkipWithError("the level did not go live");
  engine::ui::UISystem& ui = b.session->ui();
  ui.SetPresenter(nullptr);
  ui.Draw();
  for (auto _ : state) {
    ui.Layout();
    benchmark::DoNotOptimize(ui.Draw().Size());
  }
}
BENCHMARK(BM_UiPassNothingChanged)->Unit(benchmark::kMicrosecond);

// The floor: one screen buffer (4 bytes a pixel) cleared and copied.
void BM_MemsetScreen(benchmark::State& state) {
  std::vector<uint32_t> a(static_cast<size_t>(state.range(0)) * state.range(1));
  uint8_t v = 0;
  for (auto _ : state) {
    std::memset(a.data(), ++v, a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_MemcpyScreen(benchmark::State& state) {
  std::vector<uint32_t> a(static_cast<size_t>(state.range(0)) * state.range(1), 7), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
