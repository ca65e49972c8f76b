// The textured quad.
#include "ui/quad/PotSprite.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpriteRenderer.h"

namespace QPlugin {

// Draws a texture on a four-vertex quad. The setters only store a value and raise the flag; Start
// creates the material and mesh, and LateUpdate copies size, colour, shader and texture into them.
// Values set before Start are kept and reach the mesh and material by the first LateUpdate after
// it.
const char* PotSprite::ShaderName(bool transparent) {
  return transparent ? "Unlit/Sprite/Transparent" : "Unlit/Sprite/Opaque";
}

void PotSprite::SetTexture(engine::render::TextureId t) {
  if (t == _texture) return;
  _texture = t;
  _needUpdate = true;
}

void PotSprite::SetSize(engine::Vector2 s) {
  if (s == _size) return;
  _size = s;
  _needUpdate = true;
}

void PotSprite::SetTransparent(bool t) {
  if (t == _transparent) return;
  _transparent = t;
  _needUpdate = true;
}

void PotSprite::Start() {
  _material = engine::ui::Material::FromShaderName(ShaderName(_transparent));
  object().GetOrAddComponent<engine::ui::MeshRenderer>()->SetSharedMaterial(_material);
  mesh_ = std::make_shared<engine::ui::Mesh>();
  object().GetOrAddComponent<engine::ui::MeshFilter>()->mesh = mesh_;
  mesh_->vertices.assign(4, engine::Vector3{});
  // Corners run bottom-left, top-left, top-right, bottom-right; the texture coordinates below and
  // the vertices in LateUpdate must keep this order.
  mesh_->triangles = {0, 1, 2, 2, 3, 0};
  mesh_->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh_->colors.assign(4, Color);
  _needUpdate = true;
}

void PotSprite::LateUpdate() {
  // No mesh means Start has not run. Start sets the material before the mesh, so this test covers
  // the material used below too.
  if (!_needUpdate || !mesh_) return;
  // 100 pixels make one world unit: a size of 200 by 100 gives w = 2 and h = 1, with corners at x
  // = ±1 and y = ±0.5.
  const float w = _size.x * 0.01f, h = _size.y * 0.01f;
  mesh_->vertices = {
      {-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
  mesh_->colors.assign(4, Color);
  _material->SetShader(engine::ui::Shader::Find(ShaderName(_transparent)));
  _material->SetMainTexture(_texture);
  // The flag stays set: the quad is rebuilt after every frame (see the header).
}

}  // namespace QPlugin

ENGINE_COMPONENT(QPlugin::PotSprite, "PotSprite")
    .field("Color", &QPlugin::PotSprite::Color)
    .field("Size", &QPlugin::PotSprite::_size)
    .field("Transparent", &QPlugin::PotSprite::_transparent)
    .method("SetSize", &QPlugin::PotSprite::SetSize)
    .method("SetTransparent", &QPlugin::PotSprite::SetTransparent);
