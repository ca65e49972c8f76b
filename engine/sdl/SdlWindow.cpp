// Window, renderer and headless surface.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/sdl/SdlSurface.h"

namespace engine::sdl {
namespace {

// Runs either a window with its own renderer or a memory surface with a software renderer, behind
// one set of calls. Open picks the mode: a null window_ means headless from then on, and surface_
// is set just in that mode. A frame goes from Clear through drawing on the renderer to Present,
// and ReadPixels copies the target back before that for screenshots. The PNG functions at the end
// convert between files or bytes and pixel buffers, and need no window.
bool OpenHeadless(SdlWindow&, SDL_Surface*& surface, SDL_Renderer*& renderer, int w, int h) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    LogError(std::string("[Sdl] cannot create the headless surface: ") + SDL_GetError());
    return false;
  }
  // The renderer draws into the surface but does not own it, so both pointers are kept and freed
  // separately.
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    LogError(std::string("[Sdl] cannot create the software renderer: ") + SDL_GetError());
    // `surface` refers to the window object's own member: left set, the destructor would free it a
    // second time.
    SDL_FreeSurface(surface);
    surface = nullptr;
    return false;
  }
  return true;
}

}  // namespace

// Each failure on the way to a window sets fellBack_ and leaves window_ null, which leads to
// OpenHeadless below. If that fails too, the destructor of `w` undoes what was set up.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& o) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Each side falls back on its own: 0 × 800 opens as 540 × 800.
  const int width = o.width > 0 ? o.width : 540, height = o.height > 0 ? o.height : 960;
  // SDL reads this hint when a texture is created, so it has to be set before any are made; "1" is
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  if (!o.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
      LogWarning(std::string("[Sdl] no display (") + SDL_GetError() + "): running headless");
      w->fellBack_ = true;
    } else if (const char* d = SDL_GetCurrentVideoDriver();
               d && (SDL_strcmp(d, "offscreen") == 0 || SDL_strcmp(d, "dummy") == 0)) {
      // SDL found no screen and fell back to a driver that shows nothing.
      LogWarning(std::string("[Sdl] no display (video driver \"") + d + "\"): running headless");
      // Given back here because videoInit_ stays false on this branch, so the destructor won't do
      // it.
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
      w->fellBack_ = true;
    } else {
      // Set before the window is tried, so the destructor releases the subsystems even if this
      // ends up headless.
      w->videoInit_ = true;
      w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_RESIZABLE);
      if (!w->window_) {
        LogWarning(std::string("[Sdl] cannot open a window (") + SDL_GetError() +
                   "): running headless");
        w->fellBack_ = true;
      } else {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
        // Without acceleration the window still gets a software renderer, a case SoftwarePixels
        // recognises by the renderer's flags.
        if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer_) {
          LogError(std::string("[Sdl] no renderer for the window: ") + SDL_GetError());
          SDL_DestroyWindow(w->window_);
          w->window_ = nullptr;
          w->fellBack_ = true;
        }
      }
    }
  }
  if (!w->window_ && !OpenHeadless(*w, w->surface_, w->renderer_, width, height)) return nullptr;
  // SDL renderers start with blending off, which would make filled shapes ignore their alpha.
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  LogInfo("[Sdl] " + std::string(w->headless() ? "headless " : "window ") + std::to_string(width) +
          "x" + std::to_string(height) + ", renderer " + w->RendererName());
  return w;
}

// The renderer goes before the window or surface it draws to, and the subsystems go last. The null
// checks matter when Open gave up halfway.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

render::Size SdlWindow::OutputSize() const {
  // The zeros remain when the query fails, and ReadPixels takes them as no picture.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::string SdlWindow::RendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

// Ask again for each frame rather than keeping the result: resizing a window invalidates its
// surface.
std::optional<render::ArgbTarget> SdlWindow::SoftwarePixels() const {
  SDL_Surface* s = surface_;
  if (!s && window_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
      return std::nullopt;
    s = SDL_GetWindowSurface(window_);
  }
  // Direct drawing writes whole 0xAARRGGBB words, so the colour masks must match, no locking may
  // be needed and rows must be a whole number of pixels long. Alpha's mask isn't checked, so a
  // surface without alpha passes too.
  if (!s || !s->pixels || !s->format || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) ||
      s->format->Rmask != 0xFF0000 || s->format->Gmask != 0xFF00 || s->format->Bmask != 0xFF ||
      s->pitch % 4 != 0)
    return std::nullopt;
  // The pitch is in bytes and the target wants pixels: 2160 becomes 540. It can exceed the width
  // when rows are padded.
  return render::ArgbTarget{static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

void SdlWindow::Clear(const render::Color& c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, render::ToByte(c.r), render::ToByte(c.g), render::ToByte(c.b),
                         render::ToByte(c.a));
  SDL_RenderClear(renderer_);
}

void SdlWindow::KeepScreenAwake(bool awake) {
  // Stored before the headless return, so ScreenKeptAwake reports the request even without a
  // screen.
  keptAwake_ = awake;
  if (!videoInit_) return;  // headless: no screen to keep awake
  // SDL keeps the screen awake by default while a window is open: allow the screen saver
  // unless asked otherwise, as a phone dims unless the game says never to sleep.
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer_);
}

std::optional<render::PixelBuffer> SdlWindow::ReadPixels() const {
  render::Size size = OutputSize();
  render::PixelBuffer px;
  px.width = static_cast<int>(size.width);
  px.height = static_cast<int>(size.height);
  if (px.width <= 0 || px.height <= 0) return std::nullopt;
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  // The clip stays off afterwards; drawing that relied on one must set it again.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(),
                           px.width * 4) != 0) {
    LogError(std::string("[Sdl] cannot read the frame: ") + SDL_GetError());
    return std::nullopt;
  }
  // Blending can leave alpha below 255 in the target, which would make the saved PNG see-through.
  // RGBA32 is R, G, B, A in memory on any byte order, so alpha sits at 3, 7, 11 and so on.
  for (size_t p = 3; p < px.rgba.size(); p += 4) px.rgba[p] = 255;  // the frame is opaque
  return px;
}

bool SdlWindow::SaveScreenshot(const std::string& path) const {
  auto px = ReadPixels();
  return px && SavePng(*px, path);
}

std::optional<render::PixelBuffer> LoadPng(const std::string& path) {
  return TakePixels(IMG_Load(path.c_str()));
}

std::optional<render::PixelBuffer> DecodePng(std::span<const uint8_t> bytes) {
  // The signature, then IHDR's width and height (big-endian) at bytes 16..23.
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length test comes first, as it covers both the signature comparison and the reads up to
  // byte 23.
  if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
    return std::nullopt;
  // Bytes 00 00 02 1C give 540. Widening to 32 bits before shifting keeps a top byte of 0x80 or
  // more out of the sign bit of an int.
  const auto be32 = [&](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
           (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  // 4096 passes and 4097 doesn't, which caps the pixels at 4096 × 4096 × 4 bytes, or 64 MiB.
  if (w == 0 || h == 0 || w > kMaxDecodedSide || h > kMaxDecodedSide) return std::nullopt;
  // The stream reads the caller's bytes in place, so they must stay alive until decoding ends;
  // freesrc closes the stream even on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  return TakePixels(IMG_Load_RW(rw, /*freesrc=*/1));
}

bool SavePng(const render::PixelBuffer& px, const std::string& path) {
  if (px.width <= 0 || px.height <= 0) return false;
  // The surface borrows px's pixels, which must hold width × height × 4 bytes. Saving only reads
  // them, hence the const_cast, and freeing the surface leaves them alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width, px.height,
                                         32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) LogError("[Sdl] cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine::sdl
