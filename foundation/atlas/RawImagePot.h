// RawImagePot: a raw-texture UI picture with a fixed design size it can snap back to.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/RawImage.h"

class RawImagePot : public engine::ui::RawImage {
 public:
  engine::Vector2 OriginSize{100, 100};

  // Anchor max := anchor min, size := OriginSize.
  void SetOriginSize();
  ~RawImagePot() override;  // out of line: registering the type links its file
};
