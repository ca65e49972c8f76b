#include "engine/scrolllist/RegisterScrollList.h"

#include "engine/scrolllist/RecyclingScrollView.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {
void RegisterScrollList() {
  engine::RegisterComponent<engine::RecyclingScrollView>();
}
}  // namespace engine
