// Canvas group queries.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine::ui {

// Stores one group's alpha and answers questions about an object by folding over the enabled
// groups on it and its ancestors. The queries share one upward walk and repeat it on every call;
// nothing is cached.
void CanvasGroup::SetAlpha(float a) {
  alpha_ = std::clamp(a, 0.0f, 1.0f);
  NoteChange();
}

namespace {
template <typename Fn>
void ForGroups(const Object& o, Fn&& fn) {
  for (const Object* p = &o; p; p = p->parent()) {
    bool stop = false;
    for (size_t i = 0; i < p->componentCount(); ++i) {
      auto* g = dynamic_cast<CanvasGroup*>(p->GetComponentAt(i));
      if (!g || !g->enabled()) continue;
      fn(*g);
      if (g->ignoreParentGroups) stop = true;
    }
    // Tested after the whole component loop, so other enabled groups on the stopping object still
    // count and only its ancestors are skipped.
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Object& o) {
  float a = 1;
  // Alphas multiply: 0.5 here under a parent at 0.5 gives 0.25.
  ForGroups(o, [&](CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const Object& o) {
  bool ok = true;
  ForGroups(o, [&](CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const Object& o) {
  bool ok = true;
  ForGroups(o, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine::ui
