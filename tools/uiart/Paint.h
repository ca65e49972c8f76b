// Antialiased drawing of shapes given as a colour-per-point function: the UI pieces are
// described that way (Shapes.h) rather than as outlines.
#pragma once

#include <functional>
#include <optional>

#include "tools/artkit/Image.h"

namespace uiart {

// The colour of a shape at a point in picture pixels, or none outside it.
using Shape = std::function<std::optional<artkit::Rgba>(double x, double y)>;

// Blends `shape` over the picture, sampling each pixel 4 x 4 times for smooth edges.
void Paint(artkit::Image& picture, const Shape& shape);

}  // namespace uiart
