// SDL events → input state.
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

using input::KeyCode;

// Closes the pads still connected; a pad unplugged earlier was closed and taken out of the list in
// Handle, so none is closed twice.
SdlInput::~SdlInput() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

// The scancode is tried first, for the remote and phone keys, then the keycode by name, then by
// range. The first match wins.
std::optional<KeyCode> SdlInput::MapKey(int key, int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_SELECT:
      return KeyCode::Return;  // TV remote centre (OK)
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::Escape;  // TV remote / phone back
    case SDL_SCANCODE_AC_HOME:
      return KeyCode::Home;
    case SDL_SCANCODE_MENU:
      return KeyCode::Menu;
    default:
      break;
  }
  switch (key) {
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_RETURN2:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_MENU:
      return KeyCode::Menu;
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    default:
      break;
  }
  // Relies on both enumerations numbering F1 to F12 in a row: SDLK_F5 is 4 past SDLK_F1, so it
  // becomes KeyCode::F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return KeyCode{static_cast<int>(KeyCode::F1) + (key - SDLK_F1)};
  // SDL places keypad 0 after keypad 9, not before 1, so it can't share this offset and is matched
  // by itself below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return KeyCode{static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1)};
  if (key == SDLK_KP_0) return KeyCode::Keypad0;
  // SDL's keycode for a character key is the character itself, so ASCII passes straight through.
  // Capitals are folded, 'A' (65) to 'a' (97), so that a letter has one code.
  if (key > 0 && key < 128) {
    int k = key;
    if (k >= 'A' && k <= 'Z') k = k - 'A' + 'a';
    return KeyCode{k};
  }
  return std::nullopt;
}

// A and B give two codes, a joystick button and the key it stands for, while the D-pad gives
// arrows only. An unknown button gives an empty list, which makes the loop in Handle do nothing.
std::vector<KeyCode> SdlInput::MapControllerButton(int button) {
  auto joy = [](int n) { return KeyCode{static_cast<int>(KeyCode::JoystickButton0) + n}; };
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return {joy(0), KeyCode::Return};
    case SDL_CONTROLLER_BUTTON_B:
      return {joy(1), KeyCode::Escape};
    case SDL_CONTROLLER_BUTTON_X:
      return {joy(2)};
    case SDL_CONTROLLER_BUTTON_Y:
      return {joy(3)};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return {joy(4)};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return {joy(5)};
    case SDL_CONTROLLER_BUTTON_BACK:
      return {joy(6)};
    case SDL_CONTROLLER_BUTTON_START:
      return {joy(7)};
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return {joy(8)};
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return {joy(9)};
    // The guide button backs out and the extra button (a remote's centre key on some pads)
    // confirms, as joystick buttons 10 and 11 do on TV boxes.
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return {joy(10)};
    case SDL_CONTROLLER_BUTTON_MISC1:
      return {joy(11)};
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return {KeyCode::UpArrow};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return {KeyCode::DownArrow};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return {KeyCode::LeftArrow};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return {KeyCode::RightArrow};
    default:
      return {};
  }
}

// Drains the whole queue into one result. The flags only ever get set, so focus lost and regained
// between two polls reports both, without their order.
PollResult SdlInput::Poll(input::InputState& state, render::Size output) {
  PollResult r;
  state.SetScreenSize(output);
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, state, output, r);
  return r;
}

void SdlInput::Handle(const SDL_Event& e, input::InputState& state, render::Size output,
                      PollResult& r) {
  // SDL counts left 1, middle 2, right 3, while the state is given left 0, right 1, middle 2.
  // Further buttons just shift down by one, so SDL's 4 becomes 3.
  auto mouseButton = [](Uint8 b) {
    return b == SDL_BUTTON_LEFT     ? 0
           : b == SDL_BUTTON_RIGHT  ? 1
           : b == SDL_BUTTON_MIDDLE ? 2
                                    : b - 1;
  };
  switch (e.type) {
    case SDL_QUIT:
      r.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        r.focusLost = true;
        // Key-up events that happen while another window has the focus may not arrive here, so
        // without this a held key would stay pressed.
        state.ReleaseAll();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        r.focusGained = true;
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        r.minimized = true;
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
        r.restored = true;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's auto-repeat sends more key-downs for a held key; passing them on would look
      // like new presses.
      if (e.key.repeat) break;
      if (auto k = MapKey(e.key.keysym.sym, e.key.keysym.scancode)) {
        if (e.type == SDL_KEYDOWN) {
          state.PressKey(*k);
        } else {
          state.ReleaseKey(*k);
        }
      }
      break;
    case SDL_TEXTINPUT:
      state.AddTypedText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      state.MovePointer({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer moves first, so the press or release takes effect at the event's own position
      // and not at the last motion's.
      state.MovePointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        state.PressPointer(mouseButton(e.button.button));
      } else {
        state.ReleasePointer(mouseButton(e.button.button));
      }
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its values negated; multiplying by -1 gives both settings the same
      // sign, so a flipped -1 counts as +1.
      float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      state.AddScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
      break;
    }
    // SDL gives finger positions as fractions of the window: x 0.5 on an output 1080 wide becomes
    // 540. The finger's id ties its down, moves and up together.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL also turns the first finger into mouse events, which drive the pointer.
      input::Point p{e.tfinger.x * output.width, e.tfinger.y * output.height};
      long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) state.TouchDown(id, p);
      if (e.type == SDL_FINGERMOTION) state.TouchMove(id, p);
      if (e.type == SDL_FINGERUP) state.TouchUp(id, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; in the removal event below it is an instance
      // id, hence the different lookup there. A pad that fails to open is not stored.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        controllers_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          // Erasing invalidates the iterator, so the loop has to end right here.
          controllers_.erase(it);
          break;
        }
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (KeyCode k : MapControllerButton(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          state.PressKey(k);
        } else {
          state.ReleaseKey(k);
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // The raw range is -32768 to 32767, so the lowest value would land just below -1 without the
      // clamp. A raw 6000 gives 0.18 and reads as 0; 8000 gives 0.24 and is passed on unscaled, so
      // values start at the dead zone's edge.
      float v = std::clamp(e.caxis.value / 32767.f, -1.f, 1.f);
      if (std::abs(v) < kDeadZone) v = 0;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) state.SetAxis("Horizontal", v);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) state.SetAxis("Vertical", -v);  // up is +
      break;
    }
    default:
      break;
  }
}

}  // namespace engine::sdl
