// Layer masks (32 layer bits) and layer indexes (0..31), and setting layers on object trees.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace TeskUtility {

class LayerUtility {
 public:
  // The index of the highest set bit; −1 (logged) for an empty mask or one with bit 31 set.
  static int GetLayerIndex(std::int32_t layer);
  // The mask of layer `index` (taken modulo 32).
  static std::int32_t GetLayerMaskFromIndex(int index);
  static void SetLayer(engine::Object& g, std::int32_t layer);
  static void SetLayerRecursion(engine::Object& g, std::int32_t layer);
  static void SetLayerRecursionByIndex(engine::Object& g, int layer);
};

}  // namespace TeskUtility
