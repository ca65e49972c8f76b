// Layer mask and index conversions, and layer setting over trees.
#include "foundation/scene/LayerUtility.h"

#include <vector>

#include "engine/base/Log.h"

namespace TeskUtility {

int LayerUtility::GetLayerIndex(std::int32_t layer) {
  for (int i = 0; i < 32; ++i)
    if ((layer >> i) == 1) return i;  // arithmetic shift: a negative mask never reaches 1
  engine::LogError("[LayerUtility] 获取layermask的序号时出错");
  return -1;
}

std::int32_t LayerUtility::GetLayerMaskFromIndex(int index) {
  const unsigned shift = static_cast<unsigned>(((index % 32) + 32) % 32);
  return static_cast<std::int32_t>(1u << shift);
}

void LayerUtility::SetLayer(engine::Object& g, std::int32_t layer) {
  g.SetLayer(GetLayerIndex(layer));
}

void LayerUtility::SetLayerRecursion(engine::Object& g, std::int32_t layer) {
  SetLayerRecursionByIndex(g, GetLayerIndex(layer));
}

void LayerUtility::SetLayerRecursionByIndex(engine::Object& g, int layer) {
  if (!g.SetLayer(layer)) return;  // refused (logged by the engine); the children would be too
  const std::vector<engine::Object*> children = g.children();
  for (engine::Object* child : children) SetLayerRecursionByIndex(*child, layer);
}

}  // namespace TeskUtility
