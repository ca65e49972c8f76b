// The focus key listener: the key-code table and the per-frame order of the events.
#include "ui/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"

namespace QPlugin::Focus {

namespace {

using engine::input::InputState;
using engine::input::KeyCode;

// Polls the input once per Update and invokes events for what changed. Directions go through a
// flag each, because an axis reports a level and not a moment; OK releases go through a timer; the
// other keys are passed on directly. The events fire in the fixed order of Update, so several can
// fire in one frame.
constexpr float kAxisThreshold = 0.1f;

bool AnyUp(const InputState& in, std::initializer_list<int> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](int c) { return in.GetKeyUp(KeyCode{c}); });
}
bool AnyDown(const InputState& in, std::initializer_list<int> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](int c) { return in.GetKeyDown(KeyCode{c}); });
}

// OK: Return, line feed, joystick buttons 0, 2 and 11.
constexpr std::initializer_list<int> kOk = {13, 10, 330, 332, 341};
// Back: Escape, Pause, joystick buttons 1 and 10.
constexpr std::initializer_list<int> kBack = {27, 19, 331, 340};
// Menu: Menu, Right Control.
constexpr std::initializer_list<int> kMenu = {319, 305};
constexpr int kHome = 278;

}  // namespace

const InputState& FocusInputListener::In() const {
  if (auto* ui = engine::ui::UISystem::Of(world())) return ui->input();
  return engine::input::Input::Current();
}

// True for the single frame of a key release but for every frame an axis is held over, which is
// why Update filters it.
bool FocusInputListener::IsRightArrow() const {
  const InputState& in = In();
  return in.GetKeyUp(KeyCode::RightArrow) || in.GetAxis("Horizontal") >= kAxisThreshold;
}
bool FocusInputListener::IsLeftArrow() const {
  const InputState& in = In();
  return in.GetKeyUp(KeyCode::LeftArrow) || in.GetAxis("Horizontal") <= -kAxisThreshold;
}
bool FocusInputListener::IsUpArrow() const {
  const InputState& in = In();
  return in.GetKeyUp(KeyCode::UpArrow) || in.GetAxis("Vertical") >= kAxisThreshold;
}
bool FocusInputListener::IsDownArrow() const {
  const InputState& in = In();
  return in.GetKeyUp(KeyCode::DownArrow) || in.GetAxis("Vertical") <= -kAxisThreshold;
}
bool FocusInputListener::IsPointerDown() const {
  return AnyDown(In(), kOk);
}
bool FocusInputListener::IsPointerUp() const {
  return AnyUp(In(), kOk);
}
// A level, not an edge: true on each frame of the press. Update fires no event from it.
bool FocusInputListener::IsPointerHeld() const {
  const InputState& in = In();
  return std::any_of(kOk.begin(), kOk.end(), [&](int c) { return in.GetKey(KeyCode{c}); });
}
bool FocusInputListener::IsBackDown() const {
  return AnyDown(In(), kBack);
}
bool FocusInputListener::IsBackUp() const {
  return AnyUp(In(), kBack);
}
bool FocusInputListener::IsMenuUp() const {
  return AnyUp(In(), kMenu);
}
bool FocusInputListener::IsHomeUp() const {
  return In().GetKeyUp(KeyCode{kHome});
}

void FocusInputListener::Update() {
  // Capped at the delay, so it only tells whether enough time has passed. It starts at 0, so a
  // release in the first 0.1 s is dropped as well.
  delayTime =
      std::min(delayTime + static_cast<float>(world().time().unscaledDeltaTime), PointerDownDelay);
  // Fires on the change from false to true. Axis values 0, 0.3, 0.5, 0.05, 0.2 on successive
  // frames fire at 0.3 and at 0.2; the 0.05 frame clears the flag. A key released while the axis
  // is still held over adds no second event.
  auto edge = [](bool now, bool& flag, const engine::Event<>& event) {
    if (!now) {
      flag = false;
    } else if (!flag) {
      flag = true;
      event.Invoke();
    }
  };
  edge(IsRightArrow(), IsRight, OnRight);
  edge(IsUpArrow(), IsUp, OnUp);
  edge(IsLeftArrow(), IsLeft, OnLeft);
  edge(IsDownArrow(), IsDown, OnDown);
  if (IsPointerDown()) OnPointerDown.Invoke();
  // A dropped release does not restart the timer: after one accepted at 0 s, one at 0.04 s is
  // dropped and one at 0.11 s is accepted. Presses are not filtered, so OnPointerDown can come
  // without a matching OnPointerUp.
  if (IsPointerUp() && delayTime >= PointerDownDelay) {
    delayTime = 0;
    OnPointerUp.Invoke();
  }
  if (IsBackDown()) OnBackDown.Invoke();
  if (IsBackUp()) OnBackUp.Invoke();
  if (IsMenuUp()) OnMenu.Invoke();
  if (IsHomeUp()) OnHome.Invoke();
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusInputListener, "FocusInputListener");
