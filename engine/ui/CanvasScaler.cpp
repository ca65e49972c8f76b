// Canvas scale factors.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Turns a screen size into one scale factor from its ratios to the reference resolution; sizes of
// zero or less give 1, which also keeps them out of the logarithms.
float CanvasScaler::ScaleFactorFor(float w, float h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logW = std::log2(sx), logH = std::log2(sy);
  // Blending exponents: ratios 2 and 0.5 at m = 0.5 give 2^0 = 1, not the linear 1.25.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine::ui
