// SDL events to key codes, pointer, touches and axes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlInput.h"

namespace engine::sdl {
namespace {

using input::KeyCode;

// Each row goes through MapKey with both its key and its scancode. Some keys share one code:
// Return and the remote's OK both give KeyCode::Return.
TEST(SdlInput, KeysMapToTheGameCodes) {
  struct Case {
    int key, scancode;
    KeyCode code;
  };
  const Case cases[] = {
      {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
      {SDLK_PAUSE, SDL_SCANCODE_PAUSE, KeyCode::Pause},
      {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, KeyCode::DownArrow},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
      {SDLK_HOME, SDL_SCANCODE_HOME, KeyCode::Home},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KeyCode::RightControl},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
      {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
      {SDLK_5, SDL_SCANCODE_5, KeyCode::Alpha5},
      {SDLK_F2, SDL_SCANCODE_F2, KeyCode::F2},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyCode::Keypad0},
      {SDLK_SELECT, SDL_SCANCODE_SELECT, KeyCode::Return},    // TV remote OK
      {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, KeyCode::Escape},  // TV remote back
      {SDLK_MENU, SDL_SCANCODE_MENU, KeyCode::Menu},
  };
  for (const Case& c : cases) {
    auto k = SdlInput::MapKey(c.key, c.scancode);
    // Stops the test on an unmapped key, since the next line dereferences the result.
    ASSERT_TRUE(k) << c.key;
    EXPECT_EQ(*k, c.code) << c.key;
  }
  // A key without a game code gives an empty result, not some default code.
  EXPECT_FALSE(SdlInput::MapKey(SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP));
}

// One button may stand for several codes. A and B give a joystick button plus the matching
// keyboard key, so code that listens for Return or Escape also answers to the pad. The order in
// the list matters to these comparisons.
TEST(SdlInput, GamePadButtons) {
  using V = std::vector<KeyCode>;
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_A),
            (V{KeyCode::JoystickButton0, KeyCode::Return}));
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_B),
            (V{KeyCode::JoystickButton1, KeyCode::Escape}));
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
            (V{KeyCode::LeftArrow}));
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_START),
            (V{KeyCode::JoystickButton7}));
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_GUIDE),
            (V{KeyCode::JoystickButton10}));
  EXPECT_EQ(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_MISC1),
            (V{KeyCode::JoystickButton11}));
  EXPECT_TRUE(SdlInput::MapControllerButton(SDL_CONTROLLER_BUTTON_INVALID).empty());
}

// Passes events to one SdlInput with a fixed 200 × 100 output size. State and result live as long
// as the Feed, so what one event sets can be seen after later ones.
struct Feed {
  SdlInput sdl;
  input::InputState state;
  PollResult result;
  void operator()(const SDL_Event& e) { sdl.Handle(e, state, {200, 100}, result); }
};

SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, EventsFeedTheFrame) {
  Feed f;
  // Must agree with the size that Feed passes to Handle, as touch positions are scaled by it.
  f.state.SetScreenSize({200, 100});
  f.state.BeginFrame();
  f(Key(SDL_KEYDOWN, SDLK_SELECT, SDL_SCANCODE_SELECT));
  EXPECT_TRUE(f.state.GetKeyDown(KeyCode::Return));
  // A new frame ends the "down" edge of the first press. Without it the check after the
  // auto-repeat would still see that press.
  f.state.BeginFrame();
  f(Key(SDL_KEYDOWN, SDLK_SELECT, SDL_SCANCODE_SELECT, 1));  // auto-repeat
  EXPECT_FALSE(f.state.GetKeyDown(KeyCode::Return));
  f(Key(SDL_KEYUP, SDLK_SELECT, SDL_SCANCODE_SELECT));
  EXPECT_TRUE(f.state.GetKeyUp(KeyCode::Return));

  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_LEFT;
  m.button.x = 40;
  m.button.y = 30;
  f(m);
  EXPECT_TRUE(f.state.GetMouseButtonDown(0));
  EXPECT_EQ(f.state.pointerPixel(), (render::Point{40, 30}));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // The finger id is SDL's own number, not an index: this single touch is still read as
  // GetTouch(0).
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  f(finger);
  ASSERT_EQ(f.state.touchCount(), 1);
  // Finger coordinates are fractions of the window: 0.5 × 200 = 100 across, and (1 - 0.25) × 100 =
  // 75 because touches count y from the bottom. pointerPixel above keeps SDL's y from the top.
  EXPECT_EQ(f.state.GetTouch(0).position, (render::Point{100, 75}));

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL reports up as negative while the "Vertical" axis has up as positive, so the sign is turned
  // and full deflection gives 1.
  axis.caxis.value = -32767;  // stick pushed up
  f(axis);
  EXPECT_FLOAT_EQ(f.state.GetAxis("Vertical"), 1);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // About 0.09 of the full range of 32767; it must read as exactly 0, not as a small drift.
  axis.caxis.value = 3000;  // inside the dead zone
  f(axis);
  EXPECT_EQ(f.state.GetAxis("Horizontal"), 0);

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  f(pad);
  EXPECT_TRUE(f.state.GetKeyDown(KeyCode::RightArrow));
  EXPECT_EQ(f.state.GetAxis("Horizontal"), 0);  // the D-pad is keys, not the axis

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  f(wheel);
  EXPECT_EQ(f.state.mouseScrollDelta().y, 1);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The D-pad key and the left mouse button were pressed and never released. Their release may go
  // to another window, so losing the focus has to let go of everything held.
  f(focus);
  EXPECT_TRUE(f.result.focusLost);
  EXPECT_FALSE(f.state.anyKey());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quitting is reported through the poll result; the input state has no part in it.
  f(quit);
  EXPECT_TRUE(f.result.quit);
}

}  // namespace
}  // namespace engine::sdl
