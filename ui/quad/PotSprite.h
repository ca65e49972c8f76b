// A texture on a quad mesh outside the UI canvases: `Size` pixels (100 pixels a world unit)
// centred on the object, every vertex tinted `Color`, drawn with an unlit sprite shader
// (opaque or transparent). It owns its material and mesh and rebuilds the quad after every
// frame's updates once it has started, so a colour set directly on the field shows on the
// next frame.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

namespace QPlugin {

class PotSprite : public engine::Component {
 public:
  engine::Color Color = engine::Color::white();

  engine::render::TextureId Texture() const { return _texture; }
  void SetTexture(engine::render::TextureId t);
  engine::Vector2 Size() const { return _size; }
  void SetSize(engine::Vector2 s);
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool t);

  void Start() override;
  void LateUpdate() override;

  const engine::ui::MeshPtr& mesh() const { return mesh_; }
  const engine::ui::MaterialPtr& material() const { return _material; }
  bool needUpdate() const { return _needUpdate; }

  // Fields templates set (they are read when the component starts).
  engine::Vector2 _size{100, 100};
  bool _transparent = false;

 private:
  static const char* ShaderName(bool transparent);
  engine::render::TextureId _texture = engine::render::kNoTexture;
  bool _needUpdate = false;
  engine::ui::MeshPtr mesh_;
  engine::ui::MaterialPtr _material;
};

}  // namespace QPlugin
