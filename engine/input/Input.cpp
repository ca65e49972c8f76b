// The installed input state.
#include "engine/input/Input.h"

namespace engine::input {

const InputState*& Input::Installed() {
  static const InputState* installed = nullptr;
  return installed;
}

Input::Scope::Scope(const InputState& state) : previous_(Installed()) {
  // Only the address is kept, so `state` must outlive the scope.
  Installed() = &state;
}
Input::Scope::~Scope() {
  // Right only when scopes end in reverse order of creation, as nested locals do.
  Installed() = previous_;
}

const InputState& Input::Current() {
  static const InputState empty;
  const InputState* s = Installed();
  return s ? *s : empty;
}

}  // namespace engine::input
