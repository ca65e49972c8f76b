// ImageSpriteReassign: when created, gives the image on its object the sprite `spriteName`:
// the sprite of the Atlas resource `atlasPath`, or, with no atlas path, the picture resource
// `spriteName` itself, both through the language-aware loader (so each language can bring its
// own). A missing atlas or sprite leaves the image empty, without a log line; `autoResize`
// then gives the image the sprite's size. Pictures need the World's UI system and its texture
// registry.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace QPlugin::UI {

class ImageSpriteReassign : public engine::Component {
 public:
  std::string atlasPath;
  std::string spriteName;
  bool autoResize = false;
  engine::Ref<engine::ui::Image> image;

  void Awake() override { ReAssign(); }
  void ReAssign();
};

}  // namespace QPlugin::UI
