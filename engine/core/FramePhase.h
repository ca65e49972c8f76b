// The phases of one frame, in the order World::RunFrame runs them. Other engine parts plug
// into a phase with World::AddFrameHook; the engine's own work for a phase runs first.
#pragma once

namespace engine {

enum class FramePhase {
  MainThreadQueue,  // work posted from other threads (network replies, device callbacks)
  Input,            // the input backend reads devices
  FixedStep,        // once per fixed step, after FixedUpdate and fixed-step tasks
  Start,            // after pending Start calls
  Update,           // after every Update
  Tasks,            // after timers and tasks waiting for the next frame or for time
  Tweens,           // tween engine
  LateUpdate,       // after every LateUpdate
  Layout,           // UI layout
  Draw,             // drawing backends read the model
  EndOfFrame,       // after end-of-frame tasks (settings flush goes here)
  Destroy,          // after deferred destruction was swept
};
inline constexpr int kFramePhaseCount = 12;

}  // namespace engine
