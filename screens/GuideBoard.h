// The entry of the first-play tutorial page of a level (levels 1 to 4). Only the entry is here so far: the page itself comes with its own
// screen; until then Show logs that it was asked for.
#pragma once

namespace UI {

struct GuideBoard {
  static void Show(int level);
};

}  // namespace UI
