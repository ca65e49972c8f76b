// Test input state per world.
#include "engine/ui/testing/UiTestInput.h"

namespace engine::ui::testing {

namespace {
struct TestInputExtension {
  input::InputState state;
};
}  // namespace

input::InputState& TestInput(World& world) {
  auto& ext = world.Extension<TestInputExtension>();
  UISystem& ui = UISystem::Ensure(world);
  if (!ui.input()) ui.SetInput(&ext.state);
  ext.state.SetScreenSize({static_cast<float>(world.screen().width()),
                           static_cast<float>(world.screen().height())});
  return *ui.input();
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
