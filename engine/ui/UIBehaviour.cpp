// UI component base.
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* UIBehaviour::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine::ui
