/*
 * Passes a press of mouse button 0 on to the referenced curtain effect; with the reference unset
 * the click does nothing.
 */
#include "devtools/CurtainEffectTest.h"

#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"

void CurtainEffectTest::Update() {
  if (!engine::input::Input::GetMouseButtonDown(0)) return;
  if (CurtainEffect* effect = _CurtainEffect.Get()) effect->DoCurtainEffect();
}

ENGINE_COMPONENT(CurtainEffectTest, "CurtainEffectTest")
    .field("_CurtainEffect", &CurtainEffectTest::_CurtainEffect);
