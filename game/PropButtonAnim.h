// The props' attention wiggle: every 2.2 s the state flips. Opening picks at random one of the
// undo, hint and shuffle buttons (in that order in `animator`) that is shown and has items
// left, or, with none such, any of the first four, and wiggles it; closing stops the wiggle
// and straightens the button, then all rest for 4.2 s (t starts again from -2).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PropButtonAnim : public engine::Component {
 public:
  static constexpr float kFlip = 2.2f;
  static constexpr float kWiggleDegrees = 8;
  static constexpr float kWiggleTime = 0.12f;

  std::vector<engine::Ref<engine::Object>> animator;  // undo, hint, shuffle, then more
  float t = 0;
  int index = 0;
  bool isopen = false;

  void Update() override;

 private:
  void Open();
  void Close();
};
