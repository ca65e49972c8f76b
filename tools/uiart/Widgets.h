// The dialog and button pieces of the "Common" atlas, in the game's look: white panels with
// a 28 px radius and a soft shadow, buttons with a darker bottom edge, a title ribbon, round
// buttons and badges. Each is drawn at the size it is shown at on the 1080 x 1920 canvas,
// with straight sides between equal corners so that nine-slice stretching keeps it whole.
#pragma once

#include "tools/artkit/Image.h"

namespace uiart {

artkit::Image DrawPanel(int width, int height, int radius);
// The soft shadow of a width x height panel, `offset` px lower, fading over `margin` px.
artkit::Image DrawPanelShadow(int width, int height, int radius, int margin, int offset,
                              double alpha);
// A face with a lighter top band over its bottom edge showing `edge` px below it.
artkit::Image DrawButton(int width, int height, int radius, int edge, artkit::Rgba face,
                         artkit::Rgba edgeColour);
// A banner with folded, notched tails for the dialog title.
artkit::Image DrawRibbon(int width, int height, artkit::Rgba face, artkit::Rgba tail,
                         artkit::Rgba fold);
// A round button with a white cross, white rim and bottom edge.
artkit::Image DrawCloseButton(int size, artkit::Rgba face, artkit::Rgba edge);
// A round base for icon buttons: face, coloured ring and bottom edge.
artkit::Image DrawRoundButton(int size, artkit::Rgba face, artkit::Rgba ring, artkit::Rgba edge);
// A small round badge with a white rim; with `plus`, a white plus inside.
artkit::Image DrawBadge(int size, artkit::Rgba face, bool plus);
artkit::Image DrawFill(int width, int height, artkit::Rgba colour);

}  // namespace uiart
