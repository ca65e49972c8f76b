// The tutorial lessons of levels 1 to 4: level 1's guided taps (against level 1's layout in
// the level table), the prop lessons and their skipping once done.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/DefineData.h"
#include "game/GuideKeys.h"
#include "game/GuideLesson.h"
#include "game/SquareCell.h"
#include "game/guide/GuideControllers.h"

namespace gametest {
namespace {

// The lesson and the real board run side by side: each pass checks that the tile the lesson names
// exists and is free, taps it on the board, then calls OnTap for the next view. The tiles must be
// taken in this order, as each pass checks freedom on the board the earlier taps left.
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
  // Level 1 deals nine tiles, so the three guided taps leave six.
  EXPECT_EQ(h.BoardTiles().size(), 6u);
}

// One lesson object is restarted for level after level, first with no lesson recorded as done,
// then with all three recorded. No level is started on the board, so the views depend on the level
// number and the saved marks alone.
TEST(GuideLessonTest, PropLessonsPointAtTheirButtonsUntilDone) {
  Harness h;
  GuideLesson lesson;
  GuideLesson::View v = lesson.Start(2);
  // Level 2 has two stages: an opening view that waits for a tap, then the button. Levels 3 and 4
  // name their button straight from Start and do not listen to taps.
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
  // A level without a lesson gives neither a button nor a close, which keeps it distinct from a
  // finished lesson, whose view has close set.
  EXPECT_FALSE(lesson.Start(5).button.has_value());
  EXPECT_FALSE(lesson.Start(5).close);

  for (const char* key : {DefineData::Guide_2, DefineData::Guide_3, DefineData::Guide_4})
    EXPECT_TRUE(GuideKeys::Record(key));
  // Record returns true just for the first mark of a key; a repeat returns false.
  EXPECT_FALSE(GuideKeys::Record(DefineData::Guide_2));
  // For level 2 the finished mark is checked on the view after the tap, while levels 3 and 4 close
  // at Start.
  lesson.Start(2);
  EXPECT_TRUE(lesson.OnTap().close);
  EXPECT_TRUE(lesson.Start(3).close);
  EXPECT_TRUE(lesson.Start(4).close);
}

// The main board's older tutorial: hidden at first, shown 3 s later; each of levels 1-4 has
// its text and step unless its "NoviceN" mark is set; the step areas are the marked Rects.
TEST(GuideControllers, ChoosesEachLevelsLessonAndShowsItsDialogLater) {
  Harness h;
  engine::Object* root = h.world().CreateObject("Guide");
  engine::Object* dialog = h.world().CreateObject("Dialog", root);
  root->SetActive(false);  // wired before it wakes, as a template would be
  auto* guide = root->AddComponent<GuideControllers>();
  guide->dialog = engine::Ref<engine::Object>(dialog);
  // One area more than kSteps is made and Rect3 gets no Step, so exactly kSteps areas should be
  // kept.
  for (int i = 0; i < GuideControllers::kSteps + 1; ++i) {
    engine::Object* area = h.world().CreateObject("Rect" + std::to_string(i), root);
    if (i != 3) area->AddComponent<Step>();  // an area without its marker is no step
    guide->Rects.emplace_back(area);
  }
  root->SetActive(true);
  EXPECT_EQ(GuideControllers::Ins(), guide);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(guide->StepAreas().size(), static_cast<size_t>(GuideControllers::kSteps));
  h.world().RunUntil([&] { return dialog->activeSelf(); }, 5);
  EXPECT_TRUE(dialog->activeSelf());

  // Row level - 1 holds the text key and the step index: level 3 reads row 2, so it expects
  // "GUIDECONTROLLERS_NOVICE_2" and step 1. Levels 1 and 2 share step 0.
  const std::pair<const char*, int> lessons[] = {{"GUIDECONTROLLERS_NOVICE", 0},
                                                 {"GUIDECONTROLLERS_NOVICE_1", 0},
                                                 {"GUIDECONTROLLERS_NOVICE_2", 1},
                                                 {"GUIDECONTROLLERS_NOVICE_3", 2}};
  for (int level = 1; level <= 4; ++level) {
    // -1 is no step, so the reset proves that this call chose the index. Without it, level 2 would
    // pass on the 0 left by level 1.
    guide->index = -1;
    guide->Novice(level);
    EXPECT_EQ(guide->GuideText, LocalizedUtil::T(lessons[level - 1].first)) << level;
    EXPECT_EQ(guide->index, lessons[level - 1].second) << level;
  }
  guide->index = -1;
  guide->Novice(5);
  EXPECT_EQ(guide->index, -1) << "no lesson beyond level 4";
  QPlugin::Security::PlayerPrefsAES::SetInt("Novice3", 1);
  guide->Novice(3);
  EXPECT_EQ(guide->index, -1) << "a lesson marked as seen is skipped";

  guide->ExcuteStep(1);
  EXPECT_EQ(guide->index, 1);
  EXPECT_TRUE(guide->StepAreas()[1]->activeSelf());
  EXPECT_FALSE(guide->StepAreas()[0]->activeSelf());
  guide->HideAllSteps();
  for (engine::Object* s : guide->StepAreas()) EXPECT_FALSE(s->activeSelf());
  guide->Close();
  // Close gets one frame to take effect before Ins() must be null.
  h.world().Step();
  EXPECT_EQ(GuideControllers::Ins(), nullptr);
}

}  // namespace
}  // namespace gametest
