// The tutorial lessons of levels 1 to 4: level 1's guided taps (against level 1's layout in
// the level table), the prop lessons and their skipping once done.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "game/DataController.h"
#include "game/DefineData.h"
#include "game/GuideKeys.h"
#include "game/GuideLesson.h"
#include "game/SquareCell.h"

namespace gametest {
namespace {

TEST(GuideLessonTest, LevelOneStepsAreFreeTilesOfLevelOnesLayoutTakenInOrder) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  GuideLesson lesson;
  GuideLesson::View v = lesson.Start(1);
  for (int step = 0; step < 3; ++step) {
    ASSERT_FALSE(v.close) << step;
    ASSERT_TRUE(v.tile.has_value());
    EXPECT_EQ(*v.tile, GuideLesson::kNoviceSteps[static_cast<size_t>(step)]);
    EXPECT_EQ(lesson.Step(), step);
    auto it = h.Data().cells.find(*v.tile);
    ASSERT_NE(it, h.Data().cells.end()) << "step " << step << " is no cell of level 1";
    SquareCell* tile = it->second.Get();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->IsWhite()) << "step " << step << " points at a covered tile";
    ASSERT_TRUE(h.Tap(tile));
    h.world().Step();
    v = lesson.OnTap();
  }
  EXPECT_TRUE(v.close);
  EXPECT_EQ(h.BoardTiles().size(), 6u);
}

TEST(GuideLessonTest, PropLessonsPointAtTheirButtonsUntilDone) {
  Harness h;
  GuideLesson lesson;
  GuideLesson::View v = lesson.Start(2);
  EXPECT_TRUE(v.fullHole);
  EXPECT_TRUE(lesson.ListensToTaps());
  v = lesson.OnTap();
  ASSERT_TRUE(v.button.has_value());
  EXPECT_EQ(*v.button, GuideStepType::Revert);
  EXPECT_EQ(v.text, "GUIDECONTROLLERS_NOVICE_1");

  v = lesson.Start(3);
  ASSERT_TRUE(v.button.has_value());
  EXPECT_EQ(*v.button, GuideStepType::Tips);
  EXPECT_FALSE(lesson.ListensToTaps());
  v = lesson.Start(4);
  ASSERT_TRUE(v.button.has_value());
  EXPECT_EQ(*v.button, GuideStepType::Refresh);
  EXPECT_FALSE(lesson.Start(5).button.has_value());
  EXPECT_FALSE(lesson.Start(5).close);

  for (const char* key : {DefineData::Guide_2, DefineData::Guide_3, DefineData::Guide_4})
    EXPECT_TRUE(GuideKeys::Record(key));
  EXPECT_FALSE(GuideKeys::Record(DefineData::Guide_2));
  lesson.Start(2);
  EXPECT_TRUE(lesson.OnTap().close);
  EXPECT_TRUE(lesson.Start(3).close);
  EXPECT_TRUE(lesson.Start(4).close);
}

}  // namespace
}  // namespace gametest
