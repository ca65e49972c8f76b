// Per-frame input bookkeeping.
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine::input {

bool InputState::Valid(KeyCode key) {
  int k = static_cast<int>(key);
  // Keeps out None and codes past the bitsets, where test() and set() would throw.
  return k > 0 && k < kKeyCodeLimit;
}

bool InputState::GetKeyDown(KeyCode key) const {
  return Valid(key) && down_.test(static_cast<int>(key)) && !used_.test(static_cast<int>(key));
}
bool InputState::GetKey(KeyCode key) const {
  return Valid(key) && held_.test(static_cast<int>(key));
}
bool InputState::GetKeyUp(KeyCode key) const {
  return Valid(key) && up_.test(static_cast<int>(key)) && !used_.test(static_cast<int>(key));
}
void InputState::UseKey(KeyCode key) const {
  if (Valid(key)) used_.set(static_cast<int>(key));
}
bool InputState::IsKeyUsed(KeyCode key) const {
  return Valid(key) && used_.test(static_cast<int>(key));
}
bool InputState::anyKey() const {
  return held_.any();
}

float InputState::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return pointerDelta_.x * 0.1f;
  // Window y grows downward, so the sign flips: a move 20 pixels up is a delta of -20 and reads as
  // 2.
  if (name == "Mouse Y") return -pointerDelta_.y * 0.1f;
  if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}

Point InputState::mousePosition() const {
  return ToScreenPoint(pointer_);
}

bool InputState::GetMouseButtonDown(int b) const {
  // The range check matters because key codes run on: button 7 would be 330, which is
  // JoystickButton0.
  return b >= 0 && b < kMouseButtons && GetKeyDown(KeyCode{static_cast<int>(KeyCode::Mouse0) + b});
}
bool InputState::GetMouseButton(int b) const {
  return b >= 0 && b < kMouseButtons && GetKey(KeyCode{static_cast<int>(KeyCode::Mouse0) + b});
}
bool InputState::GetMouseButtonUp(int b) const {
  return b >= 0 && b < kMouseButtons && GetKeyUp(KeyCode{static_cast<int>(KeyCode::Mouse0) + b});
}

// Call this before feeding the new frame's events, or they are wiped. Held keys, the pointer
// position and the axes carry over.
void InputState::BeginFrame() {
  down_.reset();
  up_.reset();
  used_.reset();
  downCount_ = 0;
  pointerDelta_ = {};
  typed_.clear();
  scroll_ = {};
  // Finished touches stay through the frame in which they ended, so game code can read that phase,
  // and are dropped here.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled;
  });
  for (Touch& t : touches_) t.phase = Touch::Phase::Stationary;
  ++frame_;
}

void InputState::PressKey(KeyCode key) {
  if (!Valid(key)) return;
  int k = static_cast<int>(key);
  if (held_.test(k)) return;
  held_.set(k);
  // Counts distinct keys: press, release and press again within one frame adds one. UseKey does
  // not lower the count, so anyKeyDown still reads true.
  if (!down_.test(k)) ++downCount_;
  down_.set(k);
}

void InputState::ReleaseKey(KeyCode key) {
  if (!Valid(key)) return;
  int k = static_cast<int>(key);
  if (!held_.test(k)) return;
  held_.reset(k);
  up_.set(k);
}

void InputState::MovePointer(Point p) {
  // Adds up several moves in one frame: x going 10, 15, 12 leaves a delta of 2.
  pointerDelta_.x += p.x - pointer_.x;
  pointerDelta_.y += p.y - pointer_.y;
  pointer_ = p;
}

void InputState::PressPointer(int button) {
  if (button >= 0 && button < kMouseButtons)
    PressKey(KeyCode{static_cast<int>(KeyCode::Mouse0) + button});
}

void InputState::ReleasePointer(int button) {
  if (button >= 0 && button < kMouseButtons)
    ReleaseKey(KeyCode{static_cast<int>(KeyCode::Mouse0) + button});
}

Touch* InputState::FindTouch(long long id) {
  // Finished touches are passed over, so an id used again in the same frame starts a new touch.
  for (Touch& t : touches_)
    if (t.fingerId == id && t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled)
      return &t;
  return nullptr;
}

void InputState::TouchDown(long long id, Point p) {
  if (Touch* t = FindTouch(id)) {
    t->position = ToScreenPoint(p);
    return;
  }
  touches_.push_back({id, ToScreenPoint(p), Touch::Phase::Began});
}

void InputState::TouchMove(long long id, Point p) {
  if (Touch* t = FindTouch(id)) {
    t->position = ToScreenPoint(p);
    // A touch that began this frame keeps Began even if it also moved, so its start is not lost to
    // readers.
    if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
  }
}

void InputState::TouchUp(long long id, Point p) {
  if (Touch* t = FindTouch(id)) {
    t->position = ToScreenPoint(p);
    t->phase = Touch::Phase::Ended;
  }
}

void InputState::SetAxis(std::string_view name, float value) {
  // clamp would let NaN through, so non-finite values become 0; infinity therefore reads as 0, not
  // 1.
  if (!std::isfinite(value)) value = 0;
  value = std::clamp(value, -1.f, 1.f);
  if (auto it = axes_.find(name); it != axes_.end()) {
    it->second = value;
  } else {
    axes_.emplace(std::string(name), value);
  }
}

void InputState::ReleaseAll() {
  // Goes through ReleaseKey so that each held key also gets its up mark.
  for (int k = 1; k < kKeyCodeLimit; ++k)
    if (held_.test(k)) ReleaseKey(KeyCode{k});
  // The touches stay readable as Canceled until the next BeginFrame removes them.
  for (Touch& t : touches_) t.phase = Touch::Phase::Canceled;
  for (auto& [name, v] : axes_) v = 0;
}

Point InputState::ToScreenPoint(Point p) const {
  // On a screen 960 high, window y 100 becomes 860. Touches store the converted point, while
  // mousePosition converts at each read, so a later size change affects only the latter.
  return {p.x, screen_.height - p.y};
}

}  // namespace engine::input
