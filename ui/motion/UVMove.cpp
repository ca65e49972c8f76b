// Texture scrolling.
#include "ui/motion/UVMove.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

// Finds a renderer unless one was assigned, then adds to its own running offset each frame and
// writes that to the material, replacing any offset the material had.
void UVMove::Awake() {
  if (!Renderer) Renderer = GetComponent<engine::ui::Renderer>();
}

void UVMove::Update() {
  engine::ui::Renderer* r = Renderer.Get();
  if (r == nullptr) return;
  // Read anew each frame, so a material swapped on the renderer, or a changed SharedMaterial,
  // takes effect on the next update.
  engine::ui::MaterialPtr material = SharedMaterial ? r->sharedMaterial() : r->material();
  _offset += Speed * world().time().deltaTime;
  if (material) material->SetTextureOffset(PropertyName, _offset);
}

ENGINE_COMPONENT(UVMove, "UVMove")
    .field("Speed", &UVMove::Speed)
    .field("PropertyName", &UVMove::PropertyName)
    .field("Renderer", &UVMove::Renderer)
    .field("SharedMaterial", &UVMove::SharedMaterial);
