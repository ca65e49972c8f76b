// Key codes as the game code reads them: the classic numbering (ASCII for printable keys,
// 256+ for the rest, 330+ for game-pad buttons). Codes without a name here (10, say) are
// still valid: KeyCode{10}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::input {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97,
  B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Menu = 319,
  Mouse0 = 323,
  Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  JoystickButton0 = 330,
  JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
  JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9, JoystickButton10,
  JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14, JoystickButton15,
  JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

// Highest code the input state tracks (exclusive).
inline constexpr int kKeyCodeLimit = 512;

// "Return", "LeftArrow", "JoystickButton3", "a" (single letters and digits too) or a number.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The name of a named code, otherwise its number.
std::string KeyCodeName(KeyCode code);

}  // namespace engine::input
