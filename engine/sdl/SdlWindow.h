// The SDL window and its renderer: a resizable window with the hardware renderer where there
// is one, or, headless, the software renderer drawing into a memory surface (no video
// driver needed). Reads the frame back for screenshots. Drawing itself is SdlRenderer's.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Blit.h"
#include "engine/render/Geometry.h"
#include "engine/render/PixelOps.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

struct WindowOptions {
  int width = 540;  // portrait by default
  int height = 960;
  bool headless = false;
  bool vsync = true;
  std::string title = "tristack";
};

class SdlWindow {
 public:
  // A window, or a headless surface when asked or when there is no display (then
  // FellBackToHeadless() is true and the reason was logged). None when neither works.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool headless() const { return window_ == nullptr; }
  bool FellBackToHeadless() const { return fellBack_; }
  // Pixels of the drawing target (changes when the window is resized).
  render::Size OutputSize() const;
  std::string RendererName() const;

  // The target's pixels when the software renderer draws into memory that keeps the last
  // picture (the headless surface, a software window's surface), for direct drawing and
  // redrawing only what changed; none otherwise (a GPU renderer).
  std::optional<render::ArgbTarget> SoftwarePixels() const;

  // Clears the target to `color` for a new frame.
  void Clear(const render::Color& color);
  void Present();
  void KeepScreenAwake(bool awake);
  bool ScreenKeptAwake() const { return keptAwake_; }
  // The current frame's pixels (call before Present in a window).
  std::optional<render::PixelBuffer> ReadPixels() const;
  bool SaveScreenshot(const std::string& path) const;

 private:
  SdlWindow() = default;
  bool keptAwake_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool fellBack_ = false;
  bool videoInit_ = false;
};

// PNG files to and from pixel buffers (SDL2_image).
std::optional<render::PixelBuffer> LoadPng(const std::string& path);
// A PNG in memory; none when it is no PNG or larger than kMaxDecodedSide on a side (read
// from its header before anything is decoded, so a hostile file can't exhaust memory).
inline constexpr int kMaxDecodedSide = 4096;
std::optional<render::PixelBuffer> DecodePng(std::span<const uint8_t> bytes);
bool SavePng(const render::PixelBuffer& pixels, const std::string& path);

}  // namespace engine::sdl
