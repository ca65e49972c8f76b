// Input replayed from a script, for tests and the executable's --script option.
//
// The text format, one event a line ('#' starts a comment, blank lines are skipped):
//
//   <frame> tap <x> <y>            pointer down at <frame>, up at <frame> + 1
//   <frame> down <x> <y>           pointer (button 0) down
//   <frame> move <x> <y>           pointer moves
//   <frame> up <x> <y>             pointer up
//   <frame> key <name> [frames]    key pressed at <frame>, released [frames] later (default 1)
//   <frame> press <name>           key pressed (held until released)
//   <frame> release <name>         key released
//   <frame> axis <name> <value>    named axis set, kept until set again
//
// Frames count from 0 (the first frame run). Positions are window pixels from the top-left
// corner. Key names as KeyCodeFromName reads them ("Return", "Escape", "JoystickButton0",
// "a") or numbers. A script with a bad line is refused as a whole, with the line's number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"

namespace engine::input {

struct ScriptEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyPress, KeyRelease, Axis };
  int frame = 0;
  Kind kind = Kind::PointerDown;
  Point position;
  KeyCode key = KeyCode::None;
  std::string axis;
  float value = 0;
};

class ScriptedInput {
 public:
  static constexpr int kMaxFrame = 100'000'000;
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

  // The script, or none with `error` set to "line N: ...".
  static std::optional<ScriptedInput> Parse(std::string_view text, std::string* error);
  static std::optional<ScriptedInput> Load(const std::string& path, std::string* error);

  // Feeds the events of `frame` into `state`, in script order (after state.BeginFrame()).
  void Apply(int frame, InputState& state) const;
  // The last frame with an event; -1 for an empty script.
  int LastFrame() const;
  const std::vector<ScriptEvent>& Events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;  // sorted by frame, stable
};

}  // namespace engine::input
