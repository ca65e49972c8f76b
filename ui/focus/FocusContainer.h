// The items registered under one root, in order of registration (no duplicates).
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace QPlugin::Focus {

class FocusRoot;
class FocusItem;

struct FocusContainer {
  engine::Ref<FocusRoot> Root;
  std::vector<engine::Ref<FocusItem>> Items;
};

}  // namespace QPlugin::Focus
