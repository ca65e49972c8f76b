// The level clock shown as a bar with stars. A star is lit while the remaining fraction of the
// clock is at or above its mark; the stars lit when the last triple goes are the result.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/Star.h"

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> sliderfg;
  std::vector<engine::Ref<Star>> Stars;
  float t = 0.2f;
  float T = 0;

  void Update() override;
  void RefreshView(float value);
  int GetStars() const;
};
