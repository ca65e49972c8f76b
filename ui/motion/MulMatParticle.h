// An editing aid: in an editor, changing `mats` gives the particle renderer of the same
// object those materials. Nothing happens at run time; Apply does the editor's step.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

class MulMatParticle : public engine::Component {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~MulMatParticle() override;
  std::vector<engine::ui::MaterialPtr> mats;

  // What an editor runs when `mats` changed.
  void Apply();
};
