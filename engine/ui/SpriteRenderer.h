// A sprite drawn in the world (outside the UI): its pixel size over pixelsPerUnit world
// units, around its pivot, tinted by `color`, flipped on request. Transparent unless its
// material is opaque.
#pragma once

#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  void DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) override;
  // Corners bottom-left, top-left, top-right, bottom-right in the object's space.
  std::array<Vector3, 4> LocalCorners() const;
};

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshPtr mesh;
  MeshPtr sharedMesh() const { return mesh; }
};

// Draws its object's MeshFilter mesh with the material's picture, colour and texture offset.
class MeshRenderer : public Renderer {
 public:
  void DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) override;
};

}  // namespace engine::ui
