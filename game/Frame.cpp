/*
 * Starts the curtain effect when enabled, if its object has a CurtainEffect.
 */
#include "game/Frame.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/curtain/CurtainEffect.h"

ENGINE_COMPONENT(Frame, "Frame");

void Frame::OnEnable() {
  if (auto* curtain = GetComponent<CurtainEffect>()) curtain->DoCurtainEffect();
}
