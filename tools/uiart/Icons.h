// The icons of the "Common" and "Item" atlases: the coin, the three props (hint, shuffle,
// undo) as white glyphs on coloured discs, a padlock and a video badge.
#pragma once

#include "tools/artkit/Image.h"

namespace uiart {

artkit::Image DrawCoin(int size);
artkit::Image DrawHintIcon(int size);
artkit::Image DrawShuffleIcon(int size);
artkit::Image DrawUndoIcon(int size);
artkit::Image DrawLock(int width, int height);
artkit::Image DrawVideoBadge(int width, int height);

}  // namespace uiart
