// What the tutorial overlay does on levels 1 to 4, apart from drawing: the lesson of a level,
// its steps and when it ends. Level 1 leads through three tile taps (the cells of
// kNoviceSteps, tiles of level 1's layout); level 2, after the first tap, points at the undo
// button; levels 3 and 4 point at the hint and the shuffle. A lesson already done (its key in
// DefineData recorded by the first use of the prop) is skipped.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/CellKey.h"
#include "game/GuideStepType.h"

class GuideLesson {
 public:
  // The three guided taps of level 1, in order.
  static const std::array<CellKey, 3> kNoviceSteps;

  // What the overlay shows now.
  struct View {
    bool close = false;           // the lesson is over (or skipped): the overlay closes
    bool fullHole = false;        // no target: the hole covers the screen and all input passes
    std::optional<CellKey> tile;  // point at this tile of the board
    std::optional<GuideStepType> button;  // point at this prop button
    std::string text;                     // localization key of the lesson text ("" hides it)
  };

  // Sets the lesson up for `level`.
  View Start(int level);
  // After a tile tap (levels 1 and 2; other levels keep their view).
  View OnTap();
  // Whether the overlay listens to tile taps.
  bool ListensToTaps() const { return level_ <= 2; }
  int Step() const { return step_; }
  const View& Current() const { return view_; }

 private:
  static View Closed();
  View PointAtStep(int step);
  int level_ = 0;
  int step_ = 0;
  View view_;
};
