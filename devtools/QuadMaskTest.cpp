/*
 * Sets the hole of the quad mask on the same object every frame, from the pointer or from a world
 * point, so changes to the fields show at once. Without a mask nothing happens.
 */
#include "devtools/QuadMaskTest.h"

#include "devtools/DarkHoleTest.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/mask/QuadMask.h"

namespace Game {

void QuadMaskTest::Update() {
  auto* mask = object().GetComponent<QPlugin::QuadMask>();
  if (!mask) return;
  if (followMouse) {
    const auto p = engine::input::Input::mousePosition();
    // The helper takes a side length, so a radius of 50 gives a hole 50 pixels wide, not 100.
    mask->Set(DarkHoleTest::SquareAround(p.x, p.y, radius));
  } else {
    mask->SetByWorld(worldPos, worldSize);
  }
}

}  // namespace Game

ENGINE_COMPONENT(Game::QuadMaskTest, "QuadMaskTest")
    .field("followMouse", &Game::QuadMaskTest::followMouse)
    .field("radius", &Game::QuadMaskTest::radius)
    .field("worldPos", &Game::QuadMaskTest::worldPos)
    .field("worldSize", &Game::QuadMaskTest::worldSize);
