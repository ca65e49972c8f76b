// Turns SDL events into the frame's InputState: mouse and touch as the pointer, keys, game
// pads, and the TV remote (its D-pad arrives as arrow keys, its centre as SDL's Select, its
// back as AC Back). Mapping:
//   Select, game-pad A → Return; AC Back, game-pad B → Escape; game-pad D-pad → arrows;
//   game-pad buttons also read as JoystickButton0.. (A 0, B 1, X 2, Y 3, shoulders 4/5,
//   back 6, start 7, sticks 8/9); left stick → the "Horizontal" and "Vertical" axes.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/Geometry.h"

typedef union SDL_Event SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine::sdl {

struct PollResult {
  bool quit = false;
  bool focusLost = false;
  bool focusGained = false;
  bool minimized = false;
  bool restored = false;
};

class SdlInput {
 public:
  // Stick movements smaller than this read as 0.
  static constexpr float kDeadZone = 0.2f;

  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Reads every pending event into `state` (after state.BeginFrame()); positions of touches
  // are scaled to `output` pixels.
  PollResult Poll(input::InputState& state, render::Size output);
  // One event; exposed for tests.
  void Handle(const SDL_Event& e, input::InputState& state, render::Size output, PollResult& r);

  // The key code for an SDL key (keycode and scancode); none for keys the game doesn't read.
  static std::optional<input::KeyCode> MapKey(int sdlKeycode, int sdlScancode);
  // Key codes an SDL game-controller button presses (one or two).
  static std::vector<input::KeyCode> MapControllerButton(int button);

 private:
  std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine::sdl
