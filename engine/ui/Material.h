// A material: a shader (a named draw mode) with named values. Shared between users through
// MaterialPtr; a renderer's own instance is a copy. Values not set on the material fall back
// to the global shader values. Colours read "_Color", the main picture "_MainTex".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Shader.h"

namespace engine::ui {

class Material {
 public:
  explicit Material(const Shader* shader = nullptr)
      : shader_(shader ? shader : &Shader::Default()) {}
  // A material of the named shader; the default one when the name is unknown.
  static std::shared_ptr<Material> FromShaderName(std::string_view shaderName);

  std::string name;

  const Shader& shader() const { return *shader_; }
  void SetShader(const Shader* shader) { shader_ = shader ? shader : &Shader::Default(); }
  render::DrawMode mode() const { return shader_->mode(); }

  void SetFloat(std::string_view prop, float v) { floats_[std::string(prop)] = v; }
  float GetFloat(std::string_view prop) const;
  void SetVector(std::string_view prop, Vector4 v) { vectors_[std::string(prop)] = v; }
  Vector4 GetVector(std::string_view prop) const;
  void SetColor(std::string_view prop, Color c) { colors_[std::string(prop)] = c; }
  Color GetColor(std::string_view prop) const;
  bool HasProperty(std::string_view prop) const;

  // Pictures by property ("_MainTex").
  void SetTexture(std::string_view prop, render::TextureId texture) {
    textures_[std::string(prop)] = texture;
  }
  render::TextureId GetTexture(std::string_view prop) const;
  void SetTextureOffset(std::string_view prop, Vector2 offset) {
    offsets_[std::string(prop)] = offset;
  }
  Vector2 GetTextureOffset(std::string_view prop) const;
  void SetTextureScale(std::string_view prop, Vector2 scale) { scales_[std::string(prop)] = scale; }
  Vector2 GetTextureScale(std::string_view prop) const;

  render::TextureId mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(render::TextureId t) { SetTexture("_MainTex", t); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }
  void SetColorValue(Color c) { SetColor("_Color", c); }

  // The hole of a hole-mask material, in the units its "_Center" is given in.
  render::HoleMask Hole() const;

 private:
  const Shader* shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, render::TextureId, std::less<>> textures_;
  std::map<std::string, Vector2, std::less<>> offsets_;
  std::map<std::string, Vector2, std::less<>> scales_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::ui
