// The template and scene sources of a World over LResources and ResManager.
#include "foundation/localization/ResourceSources.h"

#include <optional>
#include <string>

#include "engine/template/SceneLoader.h"
#include "engine/template/TemplateLibrary.h"
#include "foundation/localization/LResources.h"

namespace QPlugin::Localization {

void InstallResourceSources(engine::World& world) {
  engine::TemplateLibrary::Of(world).SetSource(
      [](std::string_view path) -> std::optional<std::string> {
        // LResources walks the language chain; no asset becomes nullopt, and the text is copied
        // into a string so that it does not depend on the asset, which is let go on return.
        engine::AssetPtr asset = LResources::Load(path, engine::ResourceKind::Template);
        if (!asset) return std::nullopt;
        return std::string(asset->Text());
      });
  engine::InstallTemplateScenes(world, [](std::string_view name) -> std::optional<std::string> {
    // Asked for at each call rather than captured, because the manager can be replaced or
    // destroyed while this source stays installed.
    QPlugin::Update::ResManager* manager = QPlugin::Update::ResManager::Ins();
    return manager ? manager->SceneText(name) : std::nullopt;
  });
}

}  // namespace QPlugin::Localization
