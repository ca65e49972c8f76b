// One star of the progress bar: lit while the clock's remaining fraction is at or above its
// mark, with a pop whenever it lights or goes out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Star : public engine::Component {
 public:
  engine::Ref<engine::Object> starGray;
  engine::Ref<engine::Object> starLight;
  float timePrecent = 0;
  bool IsShow = false;

  void Awake() override;
  // Lights or puts out the star for `value`, with a pop when it changes.
  void CheckShowStar(float value);

 private:
  void ShowLook();
};
