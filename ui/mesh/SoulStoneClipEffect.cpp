// The chamfered card.
#include "ui/mesh/SoulStoneClipEffect.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/mesh/SimpleImageStream.h"

// Rebuilds a simple image as two quads that meet along the line from (0.75, 1) to (0.25, 0),
// taking rectangle, texture range and colour from stream vertices 0 and 2.
void SoulStoneClipEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!ReadSimpleImageStream(*this, vh, list)) return;
  const engine::Color c = list[0].color;
  const engine::Vector3 p = list[0].position, q = list[2].position;
  const float w = q.x - p.x, h = q.y - p.y;
  const engine::Vector2 a = list[0].uv0, b = list[2].uv0;
  // Half the texture range, so 2f - 1 runs from -1 to 1 around the centre: f = 0.25 gives centre -
  // 0.5 * hu, a quarter of the way across, matching the position.
  const float hu = (b.x - a.x) / half, hv = (b.y - a.y) / half;
  const engine::Vector2 centre{a.x + hu, a.y + hv};
  // Fractions of the rectangle: the card with two corners cut at a quarter.
  const float corners[8][2] = {{0, sort},   {0, 1},      {longer, 1}, {sort, 0},
                               {longer, 1}, {1, longer}, {1, 0},      {sort, 0}};
  vh.Clear();
  for (const auto& f : corners) {
    const float fx = f[0], fy = f[1];
    vh.AddVert(engine::Vector3{p.x + fx * w, p.y + fy * h, 0}, c,
               engine::Vector2{centre.x + (2 * fx - 1) * hu, centre.y + (2 * fy - 1) * hv});
  }
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
  vh.AddTriangle(4, 5, 6);
  vh.AddTriangle(6, 7, 4);
}

ENGINE_COMPONENT(SoulStoneClipEffect, "SoulStoneClipEffect");
