// The fonts of a World by resource name, one shared Font per name: texts compare fonts by
// identity, so every text re-bound to one font resource must get the same object.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine {
class World;
}

namespace QPlugin::UI {

class FontLibrary {
 public:
  // The World's library (made on first use).
  static FontLibrary& Of(engine::World& world);

  // The font of resource name `name` (made on first use).
  engine::ui::FontPtr Get(std::string_view name);

 private:
  std::map<std::string, engine::ui::FontPtr, std::less<>> fonts_;
};

}  // namespace QPlugin::UI
