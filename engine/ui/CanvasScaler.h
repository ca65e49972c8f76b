// Sets its root canvas's scale factor from the screen size: a constant pixel size, or the
// reference resolution (1080 × 1920 by default) matched by width, by height or between them
// (matchWidthOrHeight 0 = width, 1 = height; logarithmic blend in between).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  // The scale factor for a screen of that size.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine::ui
