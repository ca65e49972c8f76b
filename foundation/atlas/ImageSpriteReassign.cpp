// Re-binding an image to a localized atlas sprite or picture.
#include "foundation/atlas/ImageSpriteReassign.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/Atlas.h"
#include "foundation/localization/LResources.h"

namespace QPlugin::UI {

void ImageSpriteReassign::ReAssign() {
  // An image already set in the field is used first; the object's own image is only the fallback,
  // and is remembered for later calls.
  if (!image) image = GetComponent<engine::ui::Image>();
  engine::ui::Image* target = image.Get();
  if (!target) return;

  engine::ui::SpritePtr sprite;
  // Of, not Ensure: re-binding does not create a UI system. Without one, or without its textures,
  // the sprite stays null.
  engine::ui::UISystem* ui = engine::ui::UISystem::Of(world());
  engine::render::TextureRegistry* textures = ui ? ui->textures() : nullptr;
  if (textures) {
    using QPlugin::Localization::LResources;
    if (atlasPath.empty()) {
      // The sprite is made from the name of the asset that was loaded, not from spriteName, so the
      // loader's choice decides the picture.
      if (engine::AssetPtr picture = LResources::Load(spriteName, engine::ResourceKind::Picture))
        sprite = ui->sprites().FromTexture(picture->Name());
    } else if (engine::AssetPtr asset = LResources::Load(atlasPath, engine::ResourceKind::Atlas)) {
      // The atlas is parsed anew on each call and dropped after this one lookup.
      if (std::optional<Atlas> atlas = Atlas::FromAsset(*asset, *textures))
        sprite = atlas->GetSprite(spriteName);
    }
  }
  // Also runs with a null sprite, so a failed load clears the former picture. The resize has to
  // follow, because it takes its size from the sprite set here.
  target->SetSprite(sprite);
  if (autoResize) target->SetNativeSize();
}

}  // namespace QPlugin::UI

ENGINE_COMPONENT(QPlugin::UI::ImageSpriteReassign, "ImageSpriteReassign")
    .field("atlasPath", &QPlugin::UI::ImageSpriteReassign::atlasPath)
    .field("spriteName", &QPlugin::UI::ImageSpriteReassign::spriteName)
    .field("autoResize", &QPlugin::UI::ImageSpriteReassign::autoResize)
    .field("image", &QPlugin::UI::ImageSpriteReassign::image)
    .method("ReAssign", &QPlugin::UI::ImageSpriteReassign::ReAssign);
