// Input helpers for tests that drive the UI through the real frame: taps on objects or at
// screen points, drags, and key presses, each fed into an input state and run through one
// frame (the World's Step() when it has one, else RunFrame of 1/60 s). A UI system is
// installed when the world has none; its input state is this helper's when it has none.
//
//   engine::testing::World world;
//   ... build a canvas with a button ...
//   engine::ui::testing::Tap(world, *button);   // down, up and click in that frame
#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/UISystem.h"

namespace engine::ui::testing {

// The input state the helpers feed (made on first use and given to the UI system).
input::InputState& TestInput(World& world);

namespace detail {
template <typename W>
void StepOnce(W& world) {
  if constexpr (requires { world.Step(); }) {
    world.Step();
  } else {
    world.RunFrame(1.0 / 60.0);
  }
}
// Window pixel (top-left origin) of a screen point (bottom-left origin).
render::Point ToWindow(World& world, Vector2 screen);
}  // namespace detail

// Screen point (pixels, origin bottom-left) of the centre of an object's rectangle.
std::optional<Vector2> ScreenPointOf(World& world, const Object& target);

// Pointer down and up at a screen point within one frame.
template <typename W>
void TapAt(W& world, Vector2 screenPoint) {
  input::InputState& in = TestInput(world);
  in.BeginFrame();
  in.MovePointer(detail::ToWindow(world, screenPoint));
  in.PressPointer(0);
  in.ReleasePointer(0);
  detail::StepOnce(world);
  in.BeginFrame();  // the press is over: the next frame sees no down or up
}

// A tap at the centre of the object's rectangle; false (nothing done) when it has no place on
// the screen.
template <typename W>
bool Tap(W& world, const Object& target) {
  UISystem::Ensure(world);
  auto p = ScreenPointOf(world, target);
  if (!p) return false;
  TapAt(world, *p);
  return true;
}

// Press at `from`, move through `steps` frames to `to`, release there (one frame each).
template <typename W>
void DragAt(W& world, Vector2 from, Vector2 to, int steps = 5) {
  input::InputState& in = TestInput(world);
  in.BeginFrame();
  in.MovePointer(detail::ToWindow(world, from));
  in.PressPointer(0);
  detail::StepOnce(world);
  for (int i = 1; i <= steps; ++i) {
    in.BeginFrame();
    in.MovePointer(detail::ToWindow(world, Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
    detail::StepOnce(world);
  }
  in.BeginFrame();
  in.ReleasePointer(0);
  detail::StepOnce(world);
  in.BeginFrame();
}

// A key pressed and released within one frame.
template <typename W>
void PressKey(W& world, input::KeyCode key) {
  input::InputState& in = TestInput(world);
  in.BeginFrame();
  in.PressKey(key);
  in.ReleaseKey(key);
  detail::StepOnce(world);
  in.BeginFrame();
}

}  // namespace engine::ui::testing
