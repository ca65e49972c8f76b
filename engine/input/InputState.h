// The frame's input as game code reads it: keys went down, are held, went up (by key code),
// the pointer (mouse, or the first touch) and its buttons, touches, and the named axes.
// Backends and scripts feed it between BeginFrame calls; it has no device code of its own.
//
// Axes: "Horizontal" and "Vertical" come from game-pad sticks only (SetAxis); the arrow keys
// and the TV remote's D-pad arrive as keys and deliberately do NOT move them, so a key press
// is seen once, as a key. "Mouse X" and "Mouse Y" are the pointer's movement this frame in
// pixels × 0.1, y up; "Mouse ScrollWheel" is the wheel's turn this frame × 0.1 (up positive).
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/render/Geometry.h"

namespace engine::input {

using render::Point;
using render::Size;

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  long long fingerId = 0;
  Point position;  // screen point (origin bottom-left, y up)
  Phase phase = Phase::Began;
};

class InputState {
 public:
  static constexpr int kMouseButtons = 7;

  // ---- Read by game code ----
  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKeyDown() const { return downCount_ > 0; }

  // Marks this frame's press and release of `key` as used by a receiver: from then on in this
  // frame GetKeyDown and GetKeyUp read false for everybody (held state is unchanged), so one
  // press is acted on once, by the topmost receiver (see KeyReceivers). Const because readers
  // hold the state as const; the mark is per frame and cleared by BeginFrame.
  void UseKey(KeyCode key) const;
  bool IsKeyUsed(KeyCode key) const;
  bool anyKey() const;

  // The named axis in [-1, 1]; unknown names read 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const { return GetAxis(name); }

  // Pointer position as a screen point: pixels, origin at the bottom-left corner, y up.
  Point mousePosition() const;
  // The same in window pixels (origin top-left, y down), as draw lists use.
  Point pointerPixel() const { return pointer_; }
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touch i of this frame; i must be below touchCount().
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }

  // The wheel's turn this frame in notches (x right, y up).
  Point mouseScrollDelta() const { return scroll_; }

  // Text typed this frame (UTF-8), for input fields.
  const std::string& inputString() const { return typed_; }

  Size screenSize() const { return screen_; }
  int frameCount() const { return frame_; }

  // ---- Fed by backends and scripts ----
  // Starts a frame: forgets last frame's downs, ups, ended touches and pointer movement.
  void BeginFrame();
  void SetScreenSize(Size size) { screen_ = size; }
  // A press of a key that is already held (key repeat) is ignored; so is a release of a key
  // that is not held. A press and release in one frame reads as both down and up.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Window pixels, origin top-left.
  void MovePointer(Point windowPixel);
  // Mouse buttons also read as the keys Mouse0..Mouse6.
  void PressPointer(int button = 0);
  void ReleasePointer(int button = 0);
  void TouchDown(long long fingerId, Point windowPixel);
  void TouchMove(long long fingerId, Point windowPixel);
  void TouchUp(long long fingerId, Point windowPixel);
  // Sets a named axis (clamped to [-1, 1]); it keeps the value until set again.
  void SetAxis(std::string_view name, float value);
  void AddTypedText(std::string_view utf8) { typed_ += utf8; }
  void AddScroll(Point notches) {
    scroll_.x += notches.x;
    scroll_.y += notches.y;
  }
  // Releases every held key and button (window focus lost), reading as ups this frame.
  void ReleaseAll();

 private:
  static bool Valid(KeyCode key);
  Point ToScreenPoint(Point windowPixel) const;
  Touch* FindTouch(long long fingerId);

  std::bitset<kKeyCodeLimit> held_, down_, up_;
  mutable std::bitset<kKeyCodeLimit> used_;
  int downCount_ = 0;
  std::map<std::string, float, std::less<>> axes_;
  Point pointer_;
  Point pointerDelta_;
  std::vector<Touch> touches_;
  std::string typed_;
  Point scroll_;
  Size screen_{540, 960};
  int frame_ = 0;
};

}  // namespace engine::input
