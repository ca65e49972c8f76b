/*
 * Works out the overlay's view from the level and the taps so far. Start picks the lesson and
 * resets the step, OnTap moves it on, and both keep the result in view_, so Start has to come
 * before the first OnTap.
 */
#include "game/GuideLesson.h"

#include "game/DefineData.h"
#include "game/GuideKeys.h"

const std::array<CellKey, 3> GuideLesson::kNoviceSteps = {CellKey(3, 3, 1), CellKey(4, 4, 1),
                                                          CellKey(5, 5, 1)};

GuideLesson::View GuideLesson::Closed() {
  View v;
  v.close = true;
  return v;
}

GuideLesson::View GuideLesson::PointAtStep(int step) {
  step_ = step;
  View v;
  v.tile = kNoviceSteps[static_cast<size_t>(step)];
  v.text = "GUIDECONTROLLERS_NOVICE";
  return v;
}

GuideLesson::View GuideLesson::Start(int level) {
  level_ = level;
  step_ = 0;
  // Levels without a lesson keep this empty view: no target, and not closed.
  view_ = {};
  switch (level) {
    case 1:
      view_ = PointAtStep(0);
      break;
    case 2:
      view_.fullHole = true;
      break;
    case 3:
      if (GuideKeys::Done(DefineData::Guide_3)) {
        view_.close = true;
      } else {
        view_.button = GuideStepType::Tips;
        view_.text = "GUIDECONTROLLERS_NOVICE_2";
      }
      break;
    case 4:
      if (GuideKeys::Done(DefineData::Guide_4)) {
        view_.close = true;
      } else {
        view_.button = GuideStepType::Refresh;
        view_.text = "GUIDECONTROLLERS_NOVICE_3";
      }
      break;
    default:
      break;
  }
  return view_;
}

GuideLesson::View GuideLesson::OnTap() {
  if (level_ == 1) {
    // Steps run 0, 1, 2, so the third tap closes the lesson and the index stays inside
    // kNoviceSteps.
    if (step_ < 2)
      view_ = PointAtStep(step_ + 1);
    else
      view_ = Closed();
  } else if (level_ == 2) {
    if (GuideKeys::Done(DefineData::Guide_2)) {
      view_ = Closed();
    } else {
      view_ = {};
      view_.button = GuideStepType::Revert;
      view_.text = "GUIDECONTROLLERS_NOVICE_1";
    }
  }
  return view_;
}
