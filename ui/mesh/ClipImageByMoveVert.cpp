// Corner offsets of a simple image.
#include "ui/mesh/ClipImageByMoveVert.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/mesh/SimpleImageStream.h"

// Adds each corner's offset to the six stream vertices of a simple image, then replaces the mesh
// with the moved stream.
void ClipImageByMoveVert::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!ReadSimpleImageStream(*this, vh, list)) return;
  // Stream order: 0 bottom-left, 1 top-left, 2 and 3 top-right, 4 bottom-right, 5 bottom-left.
  const engine::Vector2 offsets[6] = {LB, LT, RT, RT, RB, LB};
  // Top-right and bottom-left each occur twice; both copies must move alike, or the two triangles
  // would part along their shared diagonal.
  for (size_t i = 0; i < 6; ++i) {
    list[i].position.x += offsets[i].x;
    list[i].position.y += offsets[i].y;
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

ENGINE_COMPONENT(ClipImageByMoveVert, "ClipImageByMoveVert")
    .field("LT", &ClipImageByMoveVert::LT)
    .field("LB", &ClipImageByMoveVert::LB)
    .field("RT", &ClipImageByMoveVert::RT)
    .field("RB", &ClipImageByMoveVert::RB);
