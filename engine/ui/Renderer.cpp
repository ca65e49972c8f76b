// Renderer materials and sorting.
#include "engine/ui/Renderer.h"

#include "engine/ui/SortingLayer.h"

namespace engine::ui {

// Resolves a renderer's sorting layer, manages its materials and projects world points for
// drawing. The first material is either shared or the renderer's own, and material() turns the
// former into the latter once, so later calls return the same copy.
int Renderer::sortingLayerID() const {
  return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

MaterialPtr Renderer::material() {
  if (!ownMaterial_) {
    sharedMaterial_ = sharedMaterial_
                          ? std::make_shared<Material>(*sharedMaterial_)
                          : std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
    ownMaterial_ = true;
  }
  return sharedMaterial_;
}

std::vector<MaterialPtr> Renderer::materials() const {
  std::vector<MaterialPtr> all;
  if (sharedMaterial_) all.push_back(sharedMaterial_);
  all.insert(all.end(), extraMaterials_.begin(), extraMaterials_.end());
  return all;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> list) {
  extraMaterials_.clear();
  if (list.empty()) {
    sharedMaterial_ = nullptr;
    return;
  }
  sharedMaterial_ = list.front();
  ownMaterial_ = false;
  extraMaterials_.assign(list.begin() + 1, list.end());
}

render::Point Renderer::ToDraw(const Camera& camera, Vector3 world, float screenHeight) {
  Vector3 s = camera.WorldToScreenPoint(world);
  // Screen points count y from the bottom, draw lists from the top: on a 600 pixel high screen, y
  // 100 becomes 500.
  return {s.x, screenHeight - s.y};
}

}  // namespace engine::ui
