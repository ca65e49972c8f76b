/*
 * Recentres the current dark hole on the pointer every frame, if there is one. A radius of 50 at
 * (200, 100) gives a square from (175, 75) to (225, 125).
 */
#include "devtools/DarkHoleTest.h"

#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/mask/DarkHole.h"

namespace Game {

void DarkHoleTest::Update() {
  DarkHole* hole = DarkHole::ins();
  if (!hole) return;
  const auto p = engine::input::Input::mousePosition();
  hole->Set(SquareAround(p.x, p.y, radius));
}

}  // namespace Game

ENGINE_COMPONENT(Game::DarkHoleTest, "DarkHoleTest").field("radius", &Game::DarkHoleTest::radius);
