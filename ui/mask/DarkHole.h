// The tutorial's dark layer with a hole: drives the 12 vertices of the mesh on its object
// (0..3 the view's corners top-right, top-left, bottom-right, bottom-left; 4..7 and 8..11 the
// hole's top-right, top-left, bottom-left, bottom-right) just in front of `cam`, all tinted
// white at `Alpha`. The mesh's triangles and texture coordinates come with the mesh; an object
// without one gets a plain frame of the first eight. The hole is kept inside the view so the
// mesh never folds.
#pragma once

#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Mesh.h"

namespace Game {

class DarkHole : public engine::Component {
 public:
  // The last one created.
  static DarkHole* ins() { return ins_.Get(); }

  engine::Rect rect{0, 0, 0, 0};
  engine::ui::MeshPtr mesh;
  std::array<engine::Vector3, 12> verts{};
  engine::Vector2 cornerScreen{0, 0};
  float screenRate = 0;
  float Alpha = 0.5f;
  engine::Ref<engine::Camera> cam;

  void Awake() override;
  void Start() override;
  void Set(const engine::Rect& screenRect);
  void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

 private:
  // The start steps: placement in front of the camera, the view's corners, the colours.
  bool Setup();
  void Assign();
  static inline engine::Ref<DarkHole> ins_;
};

}  // namespace Game
