// Feeds arbitrary text to the input-script reader (the executable's --script option) and
// replays whatever it accepts: a script is outside input and must never crash the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = engine::input::ScriptedInput::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!script) return 0;
  engine::input::InputState state;
  int last = script->LastFrame();
  for (int frame = 0; frame <= last && frame < 64; ++frame) {
    state.BeginFrame();
    script->Apply(frame, state);
  }
  return 0;
}
