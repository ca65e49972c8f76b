// A headless software-rendered target with the SDL backend's pieces, for the tests.
#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl::testing {

struct HeadlessTarget {
  explicit HeadlessTarget(int w, int h, SdlTextures::Resolver resolver = {})
      : window(SdlWindow::Open(
            {.width = w, .height = h, .headless = true, .vsync = false, .title = "test"})),
        textures(window->renderer(), std::move(resolver)),
        text(window->renderer()),
        renderer(window->renderer(), textures, text) {}

  render::PixelBuffer Draw(const render::DrawList& list, render::Color clear = {0, 0, 0, 1}) {
    window->Clear(clear);
    renderer.Draw(list);
    return *window->ReadPixels();
  }

  // The same through direct writes to the target's pixels, as the backend draws a software
  // target.
  render::PixelBuffer DrawDirect(const render::DrawList& list, render::Color clear = {0, 0, 0, 1}) {
    window->Clear(clear);
    auto size = window->OutputSize();
    renderer.Draw(list, {*window->SoftwarePixels(),
                         {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}});
    return *window->ReadPixels();
  }

  std::unique_ptr<SdlWindow> window;
  SdlTextures textures;
  SdlText text;
  SdlRenderer renderer;
};

inline const uint8_t* Pixel(const render::PixelBuffer& p, int x, int y) {
  return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
}

inline render::PixelBuffer Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Sized first and filled in place: g++ 12 at -O3 mistakes the appending form for an overflow.
  render::PixelBuffer p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = r;
    p.rgba[i + 1] = g;
    p.rgba[i + 2] = b;
    p.rgba[i + 3] = a;
  }
  return p;
}

}  // namespace engine::sdl::testing
