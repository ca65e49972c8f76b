#include "engine/line/RegisterLine.h"

#include "engine/line/LineRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"

namespace engine {
void RegisterLine() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();

  engine::RegisterComponent<engine::LineRenderer>();
}
}  // namespace engine
