// Test input state per world.
#include "engine/ui/testing/UiTestInput.h"

#include "engine/input/Input.h"

namespace engine::ui::testing {

namespace {
// The state the helpers feed, installed as the current input so game code reading the
// global input sees the same taps and keys.
struct TestInputExtension {
  input::InputState state;
  input::Input::Scope scope{state};
};
}  // namespace

input::InputState& TestInput(World& world) {
  auto& ext = world.Extension<TestInputExtension>();
  UISystem& ui = UISystem::Ensure(world);
  ui.SetInput(&ext.state);
  ext.state.SetScreenSize(
      {static_cast<float>(world.screen().width()), static_cast<float>(world.screen().height())});
  return ext.state;
}

render::Point detail::ToWindow(World& world, Vector2 screen) {
  return {screen.x, static_cast<float>(world.screen().height()) - screen.y};
}

std::optional<Vector2> ScreenPointOf(World& world, const Object& target) {
  UISystem& ui = UISystem::Ensure(world);
  ui.Layout();
  return ui.ScreenPointOf(target);
}

}  // namespace engine::ui::testing
