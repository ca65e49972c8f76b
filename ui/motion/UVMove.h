// Scrolls a texture: each frame the offset of `PropertyName` on the renderer's material moves
// by `Speed` × dt (texture units). With `SharedMaterial` every user of the material scrolls
// together; otherwise the renderer gets its own copy. The offset grows without bound: drawing
// repeats the picture beyond 0..1.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Renderer.h"

class UVMove : public engine::Component {
 public:
  engine::Vector2 Speed{0, 0};
  std::string PropertyName = "_MainTex";
  engine::Ref<engine::ui::Renderer> Renderer;  // none: the renderer of the same object
  bool SharedMaterial = true;
  engine::Vector2 _offset{0, 0};

  void Awake() override;
  void Update() override;
};
