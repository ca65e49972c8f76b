// Alpha pulse.
#include "ui/motion/CurveAlpha.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UIFieldTraits.h"

// Looks up the graphic once in Awake; Update then advances the phase and writes only the alpha,
// reading the current colour each frame so that colour changes made elsewhere survive.
void CurveAlpha::Awake() {
  graphic_ = GetComponent<engine::ui::Graphic>();
}

void CurveAlpha::Update() {
  t += world().time().deltaTime * speed;
  t -= std::trunc(t);
  if (engine::ui::Graphic* g = graphic_.Get()) {
    engine::Color c = g->color();
    c.a = curve.Evaluate(t);
    g->SetColor(c);
  }
}

ENGINE_COMPONENT(CurveAlpha, "CurveAlpha")
    .field("speed", &CurveAlpha::speed)
    .field("curve", &CurveAlpha::curve);
