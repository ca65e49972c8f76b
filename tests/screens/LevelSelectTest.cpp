// The level select with 120 levels: the star label, rows filled as they scroll in (only the
// rows in view alive), the start position near the current level, and starting any level.
#include <gtest/gtest.h>

#include "MetaHarness.h"
#include "engine/ui/ScrollRect.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "game/SquareConfig.h"
#include "screens/LevelBoard.h"
#include "screens/LevelItem.h"
#include "screens/SkinControl.h"
#include "ui/list/SimpleScroller.h"

namespace screenstest {
namespace {

constexpr int kLevels = 120;

struct LevelSelect : ::testing::Test {
  void Open(int wonLevels) {
    UI::Services::LoadServices();
    UI::CommonService& common = UI::Services::Common();
    common.Load(kLevels);
    for (int level = 1; level <= wonLevels; ++level) common.SetLevel(level, level % 3 + 1);
    try {
      UI::LevelBoard::Show();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    h.world.Steps(2);
    for (const auto& e : h.world.log().Entries())
      if (e.level >= engine::LogLevel::Error) ADD_FAILURE() << e.text;
    board = h.world.FindObjectOfType<UI::LevelBoard>();
    ASSERT_NE(board, nullptr);
    list = board->levelScroller.Get();
    ASSERT_NE(list, nullptr);
  }
  UI::LevelItem* Row(int index) {
    auto* holder = list->GetCellAt(index);
    return holder && holder->root ? holder->root->GetComponent<UI::LevelItem>() : nullptr;
  }
  static int Shown(const std::vector<engine::Ref<engine::Object>>& objects) {
    int n = 0;
    for (const auto& o : objects) n += o && o->activeSelf();
    return n;
  }
  MetaHarness h;
  UI::LevelBoard* board = nullptr;
  SimpleScroller* list = nullptr;
};

TEST(LevelBoard, StartRowFollowsTheCurrentLevelFromLevel21) {
  EXPECT_EQ(UI::LevelBoard::StartRow(1), 0);
  EXPECT_EQ(UI::LevelBoard::StartRow(20), 0);
  EXPECT_EQ(UI::LevelBoard::StartRow(21), 12);
  EXPECT_EQ(UI::LevelBoard::StartRow(100), 91);
}

TEST_F(LevelSelect, RowsLabelsAndStartPositionWithOnlyVisibleRowsAlive) {
  Open(25);  // current level 26
  const int tableLevels = static_cast<int>(SquareConfig::Instance()->LevelData().size());
  EXPECT_EQ(board->starText->text(), std::to_string(UI::Services::Common().TotalStar()) + " / " +
                                         std::to_string(3 * tableLevels));
  EXPECT_EQ(list->itemCount(), kLevels);
  EXPECT_FLOAT_EQ(list->list().offset(), list->list().OffsetFor(26 - 9));
  const int alive = list->list().boundCellCount();
  EXPECT_GT(alive, 0);
  EXPECT_LT(alive, 48);  // a screen of rows, not 120
  EXPECT_EQ(list->list().createdCellCount(), alive);
  // Level 18 (row 17) won with 18 % 3 + 1 = 1 star: one lit, two grey.
  UI::LevelItem* row = Row(17);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Level(), 18);
  EXPECT_EQ(row->levelText->text(), "18");
  EXPECT_EQ(Shown(row->stars), 1);
  EXPECT_EQ(Shown(row->greyStars), 2);
  EXPECT_TRUE(row->unlockObj->activeSelf());
  EXPECT_FALSE(row->lockObj->activeSelf());
  // The current level shows no star at all.
  UI::LevelItem* current = Row(25);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(Shown(current->stars) + Shown(current->greyStars), 0);
  // Scrolled to the end: the same cells, recycled and filled again.
  list->ScrollTo(kLevels - 1);
  h.world.Steps(2);
  UI::LevelItem* last = Row(kLevels - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->levelText->text(), "120");
  EXPECT_EQ(Shown(last->stars), 0);  // not played
  EXPECT_EQ(Shown(last->greyStars), 3);
  EXPECT_LE(list->list().createdCellCount(), alive + 4);
  EXPECT_EQ(Row(17), nullptr);  // scrolled out: no object of its own
}

TEST_F(LevelSelect, APlayerAtLevel20SeesTheTop) {
  Open(19);
  EXPECT_FLOAT_EQ(list->list().offset(), 0.0f);
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Row(0)->levelText->text(), "1");
}

TEST_F(LevelSelect, AnyRowStartsItsLevelAndEndsTheTrialSkin) {
  Open(3);
  UI::SkinControl::TrySkin = UI::SkinInfo{2, 10, false, "SKIN_NAME_2", false};
  UI::LevelItem* row = Row(5);  // level 6, above the player's level 4
  ASSERT_NE(row, nullptr);
  row->OnClick();
  h.world.Steps(2);
  EXPECT_FALSE(UI::SkinControl::TrySkin.has_value());
  EXPECT_EQ(h.world.FindObjectOfType<UI::LevelBoard>(), nullptr);
  DataController* data = DataController::Ins();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->levelData.has_value());
  EXPECT_EQ(data->levelData->TheLevel(),
            std::min(6, static_cast<int>(SquareConfig::Instance()->LevelData().size())));
}

}  // namespace
}  // namespace screenstest
