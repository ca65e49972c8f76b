// One shared font object per font resource.
#include "foundation/atlas/FontLibrary.h"

#include "engine/core/World.h"

namespace QPlugin::UI {

FontLibrary& FontLibrary::Of(engine::World& world) {
  return world.Extension<FontLibrary>();
}

engine::ui::FontPtr FontLibrary::Get(std::string_view name) {
  auto it = fonts_.find(name);
  // A Font is made only on a miss. The map keeps its own reference, so the same object comes back
  // even after every text has let go of it.
  if (it == fonts_.end())
    it = fonts_.emplace(std::string(name), std::make_shared<engine::ui::Font>(std::string(name)))
             .first;
  return it->second;
}

}  // namespace QPlugin::UI
