// A proof sheet for people, not for the game: every picture of every skin drawn on the tile
// body as the board shows it, free and covered (multiplied by #8A8A8A), over the skin's
// background colour, so legibility can be judged at a glance.
#pragma once

#include <vector>

#include "tools/artkit/Image.h"

namespace tileart {

// `pictures[s][k]` is kind k of skin s.
artkit::Image MakeContactSheet(const std::vector<std::vector<artkit::Image>>& pictures);

}  // namespace tileart
