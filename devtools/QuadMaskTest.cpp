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
    mask->Set(DarkHoleTest::SquareAround(p.x, p.y, radius));
  } else {
    mask->SetByWorld(worldPos, worldSize);
  }
}

ENGINE_COMPONENT(QuadMaskTest, "QuadMaskTest")
    .field("followMouse", &QuadMaskTest::followMouse)
    .field("radius", &QuadMaskTest::radius)
    .field("worldPos", &QuadMaskTest::worldPos)
    .field("worldSize", &QuadMaskTest::worldSize);

}  // namespace Game
