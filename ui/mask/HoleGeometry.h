// The hole arithmetic both screen masks share: a rectangle in screen pixels carried into the
// mask's units around the view centre, and kept inside the view so the mask never folds.
#pragma once

#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace mask {

// The hole of `screenRect` (pixels) for a view of `cornerScreen` units, `screenRate` pixels a
// unit, its viewport point taken at `depth`.
engine::Rect HoleOf(const engine::Camera& cam, const engine::Rect& screenRect, float depth,
                    engine::Vector2 cornerScreen, float screenRate);

// `hole` cut to the box spanned by `outer` (a hole outside becomes a line on the edge).
engine::Rect Clamp(const engine::Rect& hole, const std::array<engine::Vector3, 4>& outer);

// Hole corners bottom-left, top-left, top-right, bottom-right (z = 0).
std::array<engine::Vector3, 4> Corners(const engine::Rect& hole);

}  // namespace mask
