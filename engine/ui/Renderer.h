// Drawn things outside the UI canvases: the base of sprite, mesh and particle renderers. They
// sort among themselves and with camera canvases by sorting layer, then sorting order, and are
// seen through the main camera. Materials are shared (sharedMaterial) until `material()` is
// asked for, which makes the renderer its own copy.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  int sortingLayerID() const;

  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr m) {
    sharedMaterial_ = std::move(m);
    ownMaterial_ = false;
  }
  // The renderer's own material: a copy of the shared one made on first use.
  MaterialPtr material();
  void SetMaterial(MaterialPtr m) {
    sharedMaterial_ = std::move(m);
    ownMaterial_ = true;
  }
  // All materials (the first is sharedMaterial); particle renderers may use several.
  std::vector<MaterialPtr> materials() const;
  void SetMaterials(std::vector<MaterialPtr> list);

  // Adds the renderer's drawing, seen by `camera`, to `list` (screen top-left pixels).
  virtual void DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) = 0;

 protected:
  // World point → draw-list point through the camera.
  static render::Point ToDraw(const Camera& camera, Vector3 world, float screenHeight);

 private:
  friend struct ComponentTypes;
  MaterialPtr sharedMaterial_;
  std::vector<MaterialPtr> extraMaterials_;
  bool ownMaterial_ = false;
};

}  // namespace engine::ui
