// Snapping a raw image to its design size.
#include "foundation/atlas/RawImagePot.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

void RawImagePot::SetOriginSize() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // The anchors must coincide first: the size delta is relative to the anchor span, and only with
  // a span of zero is it the size itself.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(OriginSize);
}

ENGINE_COMPONENT(RawImagePot, "RawImagePot")
    .field("OriginSize", &RawImagePot::OriginSize)
    .method("SetOriginSize", &RawImagePot::SetOriginSize);

RawImagePot::~RawImagePot() = default;
