// The page the executable shows until the screens exist: a background, a panel with tiles,
// English and Chinese text, a mesh, a clipped strip and a button that reacts to a tap (down
// and up on it) and to OK (Return, keypad Enter, game-pad A, the remote's centre). Drawn
// straight into a draw list on the 1080 × 1920 reference canvas, fitted to the screen.
#pragma once

#include "engine/audio/SoundService.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/TextureRegistry.h"

namespace app {

using engine::render::Rect;
using engine::render::Size;

class TestPage {
 public:
  // `sound` may be null (no clicks heard).
  TestPage(engine::render::TextureRegistry& textures, engine::audio::SoundService* sound);

  // Reads the frame's input; a click counts at once, in this frame.
  void Update(const engine::input::InputState& input, Size screen);
  void Build(engine::render::DrawList& list, Size screen) const;

  int clicks() const { return clicks_; }
  bool pressed() const { return pressed_; }
  // The button in screen pixels.
  Rect ButtonRect(Size screen) const;

  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

 private:
  void Click();

  engine::audio::SoundService* sound_;
  engine::render::TextureId background_, panel_, button_, tiles_[5];
  int clicks_ = 0;
  bool armed_ = false;
  bool pressed_ = false;
};

}  // namespace app
