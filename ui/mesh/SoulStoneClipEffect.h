// Cuts the top-right and bottom-left corners off a simple UI image along diagonals that take
// a quarter of its width and height, texture mapped as on the full rectangle: a chamfered
// card of 8 vertices and 4 triangles. Only for simple images (6 stream vertices).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class SoulStoneClipEffect : public engine::Component, public engine::ui::IMeshModifier {
 public:
  static constexpr float half = 2.0f;
  static constexpr float sort = 0.25f;
  static constexpr float longer = 0.75f;
  std::vector<engine::ui::UIVertex> list;

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
};
