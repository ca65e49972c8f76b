// The first steps both image mesh modifiers share: nothing while the modifier is inactive,
// and only the 6-vertex stream of a simple image (else the error line, mesh unchanged).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

// Reads `vh`'s triangle stream into `list`; false when the mesh must stay as it is.
bool ReadSimpleImageStream(const engine::Component& modifier, const engine::ui::VertexHelper& vh,
                           std::vector<engine::ui::UIVertex>& list);
