// Turns the frame's keys, TV-remote and game-pad buttons and the "Horizontal" and "Vertical"
// axes into the ten focus events. An arrow key moves once, at its release; an axis moves once
// when it passes 0.1 and again only after it came back. An OK release less than 0.1 s after
// the previous accepted one is dropped (remotes bounce). It knows nothing of items: the
// focus manager subscribes to its events.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputState.h"
#include "foundation/common/Singleton.h"

namespace QPlugin::Focus {

class FocusInputListener : public Singleton<FocusInputListener> {
 public:
  engine::Event<> OnLeft, OnRight, OnUp, OnDown;
  engine::Event<> OnPointerDown, OnPointerUp;
  engine::Event<> OnBackDown, OnBackUp;
  engine::Event<> OnMenu, OnHome;
  float delayTime = 0;
  bool IsRight = false, IsLeft = false, IsUp = false, IsDown = false;

  static constexpr float PointerDownDelay = 0.1f;

  bool IsRightArrow() const;
  bool IsLeftArrow() const;
  bool IsUpArrow() const;
  bool IsDownArrow() const;
  bool IsPointerDown() const;
  bool IsPointerUp() const;
  // One of the OK keys is held down now.
  bool IsPointerHeld() const;
  bool IsBackDown() const;
  bool IsBackUp() const;
  bool IsMenuUp() const;
  bool IsHomeUp() const;

  void Update() override;

 private:
  // The input the UI routes (the UI system's own, else the installed one).
  const engine::input::InputState& In() const;
};

}  // namespace QPlugin::Focus
