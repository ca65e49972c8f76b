// Reshapes a simple UI image into any quadrilateral: each corner of its quad moves by a fixed
// offset (in the image's own units); the texture coordinates stay, so the picture stretches
// with the corners. Only for simple images (6 stream vertices); others are left as they are.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

class ClipImageByMoveVert : public engine::Component, public engine::ui::IMeshModifier {
 public:
  engine::Vector2 LT{0, 0}, LB{0, 0}, RT{0, 0}, RB{0, 0};
  std::vector<engine::ui::UIVertex> list;

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
};
