// Shaders as named draw modes. The engine draws with a fixed set of modes (see
// render::DrawMode); a shader name picks one. Find() knows:
//   "UI/Default"                                      plain UI drawing
//   "UI/Default-Grey"                                 the grey (disabled) look
//   "UI/HoleMask/Rect", "UI/HoleMask/Circle"          the tutorial's darkening with a hole,
//                                                     read from "_Center", "_SliderX",
//                                                     "_SliderY" and "_Slider"
//   "Unlit/Sprite/Transparent", "Sprites/Default"     blended sprites outside the UI
//   "Unlit/Sprite/Opaque"                             opaque sprites outside the UI
// Global shader values live in ShaderGlobals, the one table of the process.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/DrawCommand.h"

namespace engine::ui {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

class Shader {
 public:
  enum class Hole { None, Rect, Circle };

  // The known shader of that name, or nullptr.
  static const Shader* Find(std::string_view name);
  static const Shader& Default();  // "UI/Default"

  const std::string& name() const { return name_; }
  render::DrawMode mode() const { return mode_; }
  Hole hole() const { return hole_; }

  Shader(std::string name, render::DrawMode mode, Hole hole = Hole::None)
      : name_(std::move(name)), mode_(mode), hole_(hole) {}

 private:
  std::string name_;
  render::DrawMode mode_;
  Hole hole_;
};

// Values every material can read by name when it has none of its own ("_Wind").
class ShaderGlobals {
 public:
  static ShaderGlobals& Instance();
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
  Vector4 GetVector(std::string_view name) const;
  void Clear();

 private:
  ShaderGlobals() = default;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine::ui
