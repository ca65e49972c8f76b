// The instances of one template in a pool: those handed out and those idle, each in at most one
// of the two lists, in the order they entered it.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace TeskUtility {

struct PoolObjList {
  std::vector<engine::Ref<engine::Object>> Spawned;
  std::vector<engine::Ref<engine::Object>> Despawned;
};

}  // namespace TeskUtility
