// LoadPrefabOnAwake: instantiates templates when it is created: those of `Prefabs` in order,
// then those found by resource path in `PrefabsInRes` (downloaded bundles first). With
// `_asParent` each instance becomes a child of this object keeping its local placement;
// otherwise it is a root. A path that loads nothing stops the remaining paths, logged.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/template/TemplateRef.h"

namespace TeskUtility {

class LoadPrefabOnAwake : public engine::Component {
 public:
  bool _asParent = false;
  std::vector<engine::TemplateRef> Prefabs;
  std::vector<std::string> PrefabsInRes;

  void Awake() override;
};

}  // namespace TeskUtility
