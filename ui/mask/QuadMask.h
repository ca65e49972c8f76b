// Darkens a camera's whole view except a rectangular hole: an eight-vertex frame mesh (outer
// corners 0..3, hole corners 4..7, each bottom-left, top-left, top-right, bottom-right) placed
// just in front of the camera's near plane, drawn with any material. The hole is given in
// screen pixels (Set) or around a world position (SetByWorld). A hole reaching past the view
// is cut at its edges, so the frame's triangles never fold over; one entirely outside leaves
// the whole view dark.
#pragma once

#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace QPlugin {

class QuadMask : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;  // none: the camera on the same object
  engine::ui::MaterialPtr Material;
  bool UseCameraZ = true;
  engine::Rect rect{0, 0, 0, 0};  // the hole, in mask-local units
  engine::ui::MeshPtr mesh;
  std::array<engine::Vector3, 8> verts{};
  engine::Vector2 cornerScreen{0, 0};
  float screenRate = 0;

  // Triangles of the frame around the hole.
  static constexpr std::array<int, 24> kTriangles = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                                     7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

  // The corners of `cam`'s view at distance `depth` (bottom-left, top-left, top-right,
  // bottom-right), in world space or in `relativeTo`'s local space. The result is a shared
  // buffer that the next call overwrites.
  static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera* cam,
                                                               float depth,
                                                               const engine::Object* relativeTo);
  // The screen of the camera's world.
  static engine::Vector2 screenSize(const engine::Camera& cam);

  void Start() override;
  // The hole in screen pixels (origin bottom-left).
  void Set(const engine::Rect& screenRect);
  // A hole of `wh` pixels centred on the screen point of `worldPos`.
  void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

 private:
  static inline std::array<engine::Vector3, 4> mSides{};
  bool built_ = false;
};

}  // namespace QPlugin
