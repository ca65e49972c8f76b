/*
 * Lights the first stars of the row up to the value, then reports it.
 */
#include "game/StarGroup.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(StarGroup, "StarGroup")
    .field("Stars", &StarGroup::Stars)
    .method("OnStarClick", &StarGroup::OnStarClick);

void StarGroup::SetValue(int value) {
  const int old = _value;
  _value = value;
  for (size_t i = 0; i < Stars.size(); ++i) {
    engine::Object* s = Stars[i].Get();
    if (!s) continue;
    const bool on = static_cast<int>(i) < value;
    StarLook* look = nullptr;
    // StarLook is not a Component type, so each component is cast until one implements it.
    for (size_t c = 0; c < s->componentCount() && !look; ++c)
      look = dynamic_cast<StarLook*>(s->GetComponentAt(c));
    if (look) {
      look->SetActive(on);
      continue;
    }
    if (engine::Object* o = s->Find("On")) o->SetActive(on);
    if (engine::Object* o = s->Find("Off")) o->SetActive(!on);
  }
  // Value() already returns the new number here, and the call comes even when old and value are
  // equal.
  if (valueChange) valueChange(old, value);
}

StarGroup::~StarGroup() = default;
