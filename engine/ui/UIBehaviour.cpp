// UI component base.
#include "engine/ui/UIBehaviour.h"

#include <typeinfo>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Whether a type derives from UIBehaviour is looked up once per type; the cast is then static,
// as a UIBehaviour's Component is its only, non-virtual base.
UIBehaviour* UIBehaviour::From(Component* c) {
  if (!c) return nullptr;
  struct Fact {
    const std::type_info* type;
    bool ui;
  };
  static std::vector<Fact> facts;
  const std::type_info* t = &typeid(*c);
  for (const Fact& f : facts)
    if (f.type == t) return f.ui ? static_cast<UIBehaviour*>(c) : nullptr;
  auto* ub = dynamic_cast<UIBehaviour*>(c);
  facts.push_back({t, ub != nullptr});
  return ub;
}

RectTransform* UIBehaviour::rectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace engine::ui
