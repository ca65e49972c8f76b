// Vegetation wind.
#include "ui/motion/AtsMobileVegatation.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Shader.h"

namespace Game {

namespace {

// Scales the wind's direction by a sine factor and leaves its fourth component alone; Start
// publishes the unscaled wind, and Update then overwrites both global shader values every frame.
engine::Color Swing(const engine::Color& wind, float k) {
  return {wind.r * k, wind.g * k, wind.b * k, wind.a};
}

}  // namespace

void AtsMobileVegatation::Start() {
  auto& globals = engine::ui::ShaderGlobals::Instance();
  globals.SetColor("_Wind", Wind);
  globals.SetColor("_GrassWind", Wind);
}

void AtsMobileVegatation::Update() {
  // Kept in double so the sine stays smooth after a long run. The frequencies are radians a
  // second: 0.75 gives a full swing in about 8.4 seconds, 1.5 in about 4.2.
  const double s = world().time().realtimeSinceStartup;
  auto& globals = engine::ui::ShaderGlobals::Instance();
  globals.SetColor("_Wind", Swing(Wind, static_cast<float>(std::sin(s * WindFrequency))));
  globals.SetColor("_GrassWind", Swing(Wind, static_cast<float>(std::sin(s * GrassWindFrequency))));
}

}  // namespace Game

ENGINE_COMPONENT(Game::AtsMobileVegatation, "AtsMobileVegatation")
    .field("Wind", &Game::AtsMobileVegatation::Wind)
    .field("WindFrequency", &Game::AtsMobileVegatation::WindFrequency)
    .field("GrassWindFrequency", &Game::AtsMobileVegatation::GrassWindFrequency);
