// Software-renderer frame time at 1080 × 1920: a full-screen background, 300 tiles of
// 120 × 110 and 20 texts, as the in-game page draws them. Variants show what each part costs
// and what pre-scaling saves; the Direct ones write the target's pixels as the backend does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/PixelOps.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using namespace engine;
using render::Color;

constexpr int kW = 1080, kH = 1920;

// A tile-like picture with soft transparent corners, at twice the drawn size so that drawing
// it needs scaling (pre-scaled copies or scaled blits).
render::PixelBuffer TilePicture(int w, int h) {
  render::PixelBuffer p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* d = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
      float dx = std::max(0.f, std::abs(x + 0.5f - w / 2.f) - (w / 2.f - 32));
      float dy = std::max(0.f, std::abs(y + 0.5f - h / 2.f) - (h / 2.f - 32));
      float cover = std::clamp(32.5f - std::hypot(dx, dy), 0.f, 1.f);
      d[0] = 255, d[1] = static_cast<uint8_t>(200 + x % 50), d[2] = static_cast<uint8_t>(y % 255);
      d[3] = static_cast<uint8_t>(cover * 255);
    }
  return p;
}

struct Setup {
  std::unique_ptr<sdl::SdlWindow> window = sdl::SdlWindow::Open(
      {.width = kW, .height = kH, .headless = true, .vsync = false, .title = "bench"});
  sdl::SdlTextures textures{window->renderer(), {}};
  sdl::SdlText text{window->renderer()};
  sdl::SdlRenderer renderer{window->renderer(), textures, text};
  render::TextureId background = 0, tile[6] = {};

  Setup() {
    render::PixelBuffer bg{8, 256, std::vector<uint8_t>(8 * 256 * 4, 255)};
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 8; ++x) bg.rgba[(y * 8 + x) * 4 + 2] = static_cast<uint8_t>(y);
    background = textures.Create("bg", 8, 256, bg.rgba);
    for (int i = 0; i < 6; ++i) {
      auto px = TilePicture(240, 220);
      tile[i] = textures.Create("tile" + std::to_string(i), 240, 220, px.rgba);
    }
  }

  render::DrawList Frame(bool withBackground, int tiles, int texts, bool rotateTiles) const {
    render::DrawList list;
    if (withBackground) list.AddRect({0, 0, kW, kH}, Color{}, background);
    for (int i = 0; i < tiles; ++i) {
      // Stacked floors: 9 × 12 cells a floor, each floor shifted by half a cell.
      int floor = i / 108, cell = i % 108;
      float x = (cell % 9) * 120.f + floor * 30.f - 30, y = 400 + (cell / 9) * 110.f + floor * 27.f;
      if (!rotateTiles) {
        list.AddRect({x, y, 120, 110}, Color{}, tile[i % 6]);
      } else {
        render::QuadCommand q;  // a one-degree tilt: forces the scaled geometry path
        q.corners = {render::Point{x, y}, render::Point{x + 120, y + 2},
                     render::Point{x + 118, y + 112}, render::Point{x - 2, y + 110}};
        q.texture = tile[i % 6];
        list.AddQuad(q);
      }
    }
    for (int i = 0; i < texts; ++i) {
      render::TextCommand t;
      t.text = i % 2 ? "Level " + std::to_string(i) : "第 " + std::to_string(i) + " 关";
      t.fontSize = 44;
      t.color = Color::FromHex(0x2D3047);
      t.box = {40.f + (i % 4) * 250, 40.f + (i / 4) * 70, 240, 60};
      t.anchor = render::TextAnchor::MiddleCenter;
      if (i % 5 == 0) t.outlineWidth = 3;
      list.AddText(t);
    }
    return list;
  }

  // `direct`: rectangles and unscaled pictures written to the target's pixels, as the
  // backend draws a software target; otherwise everything through the SDL renderer.
  void Run(benchmark::State& state, const render::DrawList& list, bool direct = false) {
    const sdl::SdlRenderer::Target target{*window->SoftwarePixels(), {0, 0, kW, kH}};
    auto draw = [&] { direct ? renderer.Draw(list, target) : renderer.Draw(list); };
    window->Clear({0, 0, 0, 1});
    draw();  // warm the caches (pre-scaled copies, text blocks)
    for (auto _ : state) {
      window->Clear({0, 0, 0, 1});
      draw();
      textures.EndFrame();
      text.EndFrame();
    }
    state.counters["copies"] = renderer.LastStats().copies;
    state.counters["scaled"] = renderer.LastStats().scaled;
    state.counters["texts"] = renderer.LastStats().texts;
  }
};

Setup& Shared() {
  static Setup s;
  return s;
}

void BM_FullFrame(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(true, 300, 20, false));
}
void BM_FullFrameDirect(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(true, 300, 20, false), true);
}
void BM_TilesOnlyDirect(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(false, 300, 0, false), true);
}
void BM_ClearOnly(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, render::DrawList{});
}
void BM_BackgroundOnly(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(true, 0, 0, false));
}
void BM_TilesOnly(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(false, 300, 0, false));
}
void BM_TextsOnly(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(false, 0, 20, false));
}
// Texts whose content changes every frame (a running counter): each is laid out and
// rendered anew.
void BM_TextsChangingEveryFrame(benchmark::State& state) {
  Setup& s = Shared();
  int n = 0;
  for (auto _ : state) {
    render::DrawList list;
    for (int i = 0; i < 20; ++i) {
      render::TextCommand t;
      t.text = "Score " + std::to_string(n++);
      t.fontSize = 44;
      t.box = {40.f + (i % 4) * 250, 40.f + (i / 4) * 70, 240, 60};
      list.AddText(t);
    }
    s.window->Clear({0, 0, 0, 1});
    s.renderer.Draw(list);
    s.textures.EndFrame();
    s.text.EndFrame();
  }
}

// The same tiles when each must be scaled while drawn (what pre-scaling avoids).
void BM_TilesScaledEveryFrame(benchmark::State& state) {
  Setup& s = Shared();
  s.Run(state, s.Frame(false, 300, 0, true));
}
void BM_TilesScaledBlit(benchmark::State& state) {
  Setup& s = Shared();
  SDL_Renderer* r = s.window->renderer();
  SDL_Texture* t = s.textures.Full(s.tile[0], false);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 300; ++i) {
      SDL_Rect dst{(i % 9) * 120, 400 + (i / 9 % 12) * 110, 120, 110};
      SDL_RenderCopy(r, t, nullptr, &dst);
    }
  }
}

BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesOnlyDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsChangingEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesScaledEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesScaledBlit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
