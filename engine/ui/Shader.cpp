// The known shaders and the global value table.
#include "engine/ui/Shader.h"

#include <array>

namespace engine::ui {

namespace {
// Looks up shaders in a fixed table and keeps global shader values by name. The table is built on
// first use and not changed afterwards, so pointers returned by Find stay valid while the program
// runs. Globals sit in one map per value type, so one name can hold a color and a float side by
// side.
const std::array<Shader, 7>& Known() {
  static const std::array<Shader, 7> known{
      Shader("UI/Default", render::DrawMode::Default),
      Shader("UI/Default-Grey", render::DrawMode::Grey),
      Shader("UI/HoleMask/Rect", render::DrawMode::HoleMask, Shader::Hole::Rect),
      Shader("UI/HoleMask/Circle", render::DrawMode::HoleMask, Shader::Hole::Circle),
      Shader("Unlit/Sprite/Transparent", render::DrawMode::SpriteTransparent),
      Shader("Sprites/Default", render::DrawMode::SpriteTransparent),
      Shader("Unlit/Sprite/Opaque", render::DrawMode::SpriteOpaque),
  };
  return known;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : Known())
    if (s.name() == name) return &s;
  return nullptr;
}

const Shader& Shader::Default() {
  // Relies on "UI/Default" staying first in the table.
  return Known()[0];
}

ShaderGlobals& ShaderGlobals::Instance() {
  static ShaderGlobals globals;
  return globals;
}

Color ShaderGlobals::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  // A name that was not set reads as clear here, and as zero in the getters below.
  return it == colors_.end() ? Color::clear() : it->second;
}

float ShaderGlobals::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Vector4 ShaderGlobals::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4{} : it->second;
}

void ShaderGlobals::Clear() {
  colors_.clear();
  floats_.clear();
  vectors_.clear();
}

}  // namespace engine::ui
