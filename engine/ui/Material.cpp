// Material values with fallback to the global shader values.
#include "engine/ui/Material.h"

namespace engine::ui {

// An unknown name still yields a usable material: a null shader makes the constructor take the
// default one, while `name` keeps the text that was asked for.
std::shared_ptr<Material> Material::FromShaderName(std::string_view shaderName) {
  auto m = std::make_shared<Material>(Shader::Find(shaderName));
  m->name = std::string(shaderName);
  return m;
}

// A value set here wins even when it is 0; the global is read only when the key is absent.
float Material::GetFloat(std::string_view prop) const {
  auto it = floats_.find(prop);
  return it != floats_.end() ? it->second : ShaderGlobals::Instance().GetFloat(prop);
}

Vector4 Material::GetVector(std::string_view prop) const {
  auto it = vectors_.find(prop);
  return it != vectors_.end() ? it->second : ShaderGlobals::Instance().GetVector(prop);
}

Color Material::GetColor(std::string_view prop) const {
  auto it = colors_.find(prop);
  return it != colors_.end() ? it->second : ShaderGlobals::Instance().GetColor(prop);
}

// Looks at this material's own maps only, not the globals, so color() stays white when "_Color"
// exists only as a global.
bool Material::HasProperty(std::string_view prop) const {
  return floats_.count(prop) || vectors_.count(prop) || colors_.count(prop) ||
         textures_.count(prop) || offsets_.count(prop) || scales_.count(prop);
}

render::TextureId Material::GetTexture(std::string_view prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? render::kNoTexture : it->second;
}

// Texture lookups have no global fallback: offset defaults to zero and scale to one, which leaves
// the picture unshifted and unscaled.
Vector2 Material::GetTextureOffset(std::string_view prop) const {
  auto it = offsets_.find(prop);
  return it == offsets_.end() ? Vector2{} : it->second;
}

Vector2 Material::GetTextureScale(std::string_view prop) const {
  auto it = scales_.find(prop);
  return it == scales_.end() ? Vector2::one() : it->second;
}

render::HoleMask Material::Hole() const {
  render::HoleMask hole;
  Vector4 c = GetVector("_Center");
  hole.center = {c.x, c.y};
  // The shader decides which values are read: a circle takes its radius from "_Slider", a
  // rectangle its half extents from "_SliderX" and "_SliderY".
  if (shader_->hole() == Shader::Hole::Circle) {
    hole.shape = render::HoleMask::Shape::Circle;
    hole.radius = GetFloat("_Slider");
  } else {
    hole.shape = render::HoleMask::Shape::Rect;
    hole.halfSize = {GetFloat("_SliderX"), GetFloat("_SliderY")};
  }
  return hole;
}

}  // namespace engine::ui
