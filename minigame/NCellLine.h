// The line drawn between the two cells of a matching pair: straight when they share a row or
// a column (within 0.05), otherwise along the first cell's row and then up or down the
// second's column. Its drawer is a renderer of the world, so it lies outside every canvas
// (drawn above the board by its sorting order); the board shows and hides the drawer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/line/LineRenderer.h"

namespace Game {

class NCellLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRender;
  std::vector<engine::Vector3> lines;

  void DrawLine(engine::Vector3 pos1, engine::Vector3 pos2);
};

}  // namespace Game
