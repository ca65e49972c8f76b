// Staggered slide-in of the tab children.
#include "ui/tween/TabTween.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

void TabTween::Start() {
  const auto children = object().children();
  for (size_t i = 0; i < children.size(); ++i) {
    engine::Object* child = children[i];
    // The child's present place is the end of its slide, so the tabs must be laid out before this
    // runs. The third child (i = 2) waits 0.2 s and arrives at 0.4 s.
    engine::tweens::MoveX(child, child->position().x + 1.2f, 0.2f)
        .From()
        .SetDelay(static_cast<float>(i) * 0.1f)
        .SetUpdate(true);
  }
}

ENGINE_COMPONENT(TabTween, "TabTween");
