// Shared checks of the image mesh modifiers.
#include "ui/mesh/SimpleImageStream.h"

#include "engine/base/Log.h"

// Fills the caller's buffer, dropping its old content, and accepts exactly six vertices; the mesh
// is const here, so a refusal leaves it untouched.
bool ReadSimpleImageStream(const engine::Component& modifier, const engine::ui::VertexHelper& vh,
                           std::vector<engine::ui::UIVertex>& list) {
  if (!modifier.isActiveAndEnabled()) return false;
  list.clear();
  vh.GetUIVertexStream(list);
  if (list.size() != 6) {
    engine::LogError("这个组件只能用在simple的image上");
    return false;
  }
  return true;
}
