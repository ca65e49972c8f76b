#include "engine/scrolllist/RegisterScrollList.h"

#include "engine/scrolllist/RecyclingScrollView.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"

namespace engine {
void RegisterScrollList() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();

  engine::RegisterComponent<engine::RecyclingScrollView>();
}
}  // namespace engine
