// Instantiating listed templates and resource paths on creation.
#include "foundation/scene/LoadPrefabOnAwake.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "foundation/resources/UResources.h"

namespace TeskUtility {

void LoadPrefabOnAwake::Awake() {
  engine::Object* parent = _asParent ? &object() : nullptr;
  // An empty reference is skipped without a log line and the loop goes on, unlike a failing path
  // below, which ends the method.
  for (const engine::TemplateRef& prefab : Prefabs)
    if (!prefab.empty()) prefab.Instantiate(world(), parent);
  engine::TemplateLibrary& library = engine::TemplateLibrary::Of(world());
  for (const std::string& path : PrefabsInRes) {
    engine::AssetPtr asset =
        QPlugin::Update::UResources::Load(path, engine::ResourceKind::Template);
    // The null test comes first because asset->Text() needs a loaded asset. A missing asset and a
    // text that gives no prototype both end as a null prototype and share one error.
    engine::PrototypePtr prototype = asset ? library.PrepareText(asset->Text(), path) : nullptr;
    if (!prototype) {
      engine::LogError("[LoadPrefabOnAwake] no template at \"" + path +
                       "\"; the remaining paths are not loaded");
      // Nothing is undone: if the second of three paths fails, the first instance and those from
      // Prefabs stay.
      return;
    }
    library.Instantiate(*prototype, parent);
  }
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::LoadPrefabOnAwake, "LoadPrefabOnAwake")
    .field("_asParent", &TeskUtility::LoadPrefabOnAwake::_asParent)
    .field("Prefabs", &TeskUtility::LoadPrefabOnAwake::Prefabs)
    .field("PrefabsInRes", &TeskUtility::LoadPrefabOnAwake::PrefabsInRes);
