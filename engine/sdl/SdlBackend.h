// The SDL backend in one piece: window (or headless surface), pictures, text, drawing, input
// and sound, with a small API for the main loop: poll input, render a draw list, screenshot,
// present. No SDL type appears here.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"

struct ImDrawData;

namespace engine::sdl {

class SdlText;
class SdlAudio;
class SdlOverlay;

struct BackendOptions {
  WindowOptions window;
  SdlTextures::Resolver pictures;  // logical path → PNG file
  std::string fontFile;            // empty: the default font
  bool sound = true;
};

class SdlBackend {
 public:
  // None when not even a headless renderer can be made (logged).
  static std::unique_ptr<SdlBackend> Create(const BackendOptions& options);
  ~SdlBackend();

  bool headless() const { return window_->headless(); }
  bool FellBackToHeadless() const { return window_->FellBackToHeadless(); }
  std::string RendererName() const { return window_->RendererName(); }
  render::Size OutputSize() const { return window_->OutputSize(); }

  render::TextureRegistry& textures();
  render::TextMeasurer& text();
  // SDL2_mixer, or a silent sink when there is no sound device.
  audio::AudioBackend& audio() { return *audio_; }

  // Reads the pending events into `state` (after state.BeginFrame()).
  PollResult PollInput(input::InputState& state);
  // Clears to `background` and draws the list. On a target that keeps its picture (the
  // software renderer) only the region where the list differs from the last one is drawn
  // again, and a list that draws the same picture draws nothing.
  void Render(const render::DrawList& list, const render::Color& background);
  // Paints a developer overlay (Dear ImGui draw data, its context current) over what Render
  // drew; the next Render then draws the whole target, since the overlay moves freely.
  void DrawOverlay(const ImDrawData& data);
  // The next Render draws the whole target.
  void Invalidate() { havePrevious_ = false; }
  const SdlRenderer::Stats& LastStats() const { return renderer_->LastStats(); }
  // The frame just rendered, as PNG; call before Present.
  bool Screenshot(const std::string& path) const { return window_->SaveScreenshot(path); }
  std::optional<render::PixelBuffer> ReadPixels() const { return window_->ReadPixels(); }
  void Present() { window_->Present(); }
  // Keeps the screen from dimming or sleeping while true (the desktop's screen saver); a
  // headless run only records it.
  void KeepScreenAwake(bool awake) { window_->KeepScreenAwake(awake); }
  bool ScreenKeptAwake() const { return window_->ScreenKeptAwake(); }
  // Frees cached pictures and texts that went unused.
  void EndFrame();

 private:
  SdlBackend() = default;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlTextures> textures_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<audio::AudioBackend> audio_;
  std::unique_ptr<render::FrameDamage> damage_;
  std::unique_ptr<SdlOverlay> overlay_;  // made with the first overlay
  // What the target shows: the list drawn last, on which background, size and pictures.
  render::DrawList previous_;
  bool havePrevious_ = false;
  render::Color previousBackground_;
  render::Size previousSize_;
  uint64_t previousGeneration_ = 0;
};

}  // namespace engine::sdl
