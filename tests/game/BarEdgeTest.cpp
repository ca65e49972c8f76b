// Edge cases of the full bar, the hover copy and landing below gone supports.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "PlayHarness.h"
#include "engine/ui/UISystem.h"
#include "game/DataController.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

namespace gametest {
namespace {

// A level with kinds enough to fill eight slots without a triple and free tiles on floor 2.
constexpr int kBusyLevel = 30;

// Taps a free tile whose kind has fewer than `limit` tiles in the bar; false when none.
bool TapAvoiding(Harness& h, int limit) {
  std::map<int, int> inBar;
  for (int k : h.BarKinds()) ++inBar[k];
  for (SquareCell* c : h.FreeTiles())
    if (inBar[h.Kind(c)] < limit) {
      if (!h.Tap(c)) return false;
      h.Settle();
      return true;
    }
  return false;
}

TEST(SlotBarEdges, WithEightSlotsTheBarIsStuckOnlyWhenAllEightAreFilled) {
  Harness h(5);
  ASSERT_TRUE(h.Start(kBusyLevel));
  h.Data().eliminateAreaLength = 8;
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(TapAvoiding(h, 2)) << i;
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 7);
  EXPECT_EQ(h.LogCount("[ReviveDialog] Show"), 0);
  ASSERT_TRUE(TapAvoiding(h, 2));
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 8);
  EXPECT_EQ(h.LogCount("[ReviveDialog] Show"), 1);
  EXPECT_FALSE(h.Bar().CanReceive());
}

TEST(SlotBarEdges, ABarFilledToSevenByATripleIsNotStuck) {
  Harness h(5);
  ASSERT_TRUE(h.Start(kBusyLevel));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(TapAvoiding(h, 2)) << i;
  ASSERT_EQ(h.Data().eliminateAreaOccupation, 6);
  std::map<int, int> inBar;
  for (int k : h.BarKinds()) ++inBar[k];
  SquareCell* third = nullptr;
  for (SquareCell* c : h.FreeTiles())
    if (inBar[h.Kind(c)] == 2) third = c;
  ASSERT_NE(third, nullptr) << "no free tile completes a pair in the bar";
  ASSERT_TRUE(h.Tap(third));
  h.Settle();
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 4);
  EXPECT_EQ(h.LogCount("[ReviveDialog] Show"), 0);
  EXPECT_EQ(h.Data().failTimes, 0);
}

TEST(SquareCellHover, AFreeTileUnderThePointerShowsALargerCopyUntilThePointerLeaves) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  auto* ui = engine::ui::UISystem::Of(h.world());
  SquareCell* c = h.FreeTiles().front();
  auto at = ui->ScreenPointOf(c->raycast->object());
  ASSERT_TRUE(at.has_value());
  ui->InjectPointer(*at, false, false);
  ASSERT_TRUE(c->overGO);
  EXPECT_FLOAT_EQ(c->overGO->object().localScale().x, 1.2f);
  EXPECT_EQ(c->overGO->object().parent(), c->showboard.Get());
  EXPECT_FALSE(c->overGO->IsWhite());  // the copy takes no hits
  ui->InjectPointer(engine::Vector2{5, 5}, false, false);
  EXPECT_FALSE(c->overGO);
  ui->InjectPointer(*at, false, false);
  ASSERT_TRUE(c->overGO);
  engine::Ref<SquareCell> copy = c->overGO;
  ui->InjectPointer(*at, true, true);  // the tap drops the hover copy
  EXPECT_FALSE(c->overGO);
  EXPECT_FALSE(copy->object().activeSelf());
}

TEST(SlotBarEdges, UndoAfterTheSupportsWereEliminatedLandsOnTheFloorBelow) {
  Harness h(9);
  ASSERT_TRUE(h.Start(kBusyLevel));
  DataController& d = h.Data();
  // A free floor-2 tile; its supports on floor 1 are taken off the board as if eliminated.
  SquareCell* top = nullptr;
  for (SquareCell* c : h.FreeTiles())
    if (c->level == 2) top = c;
  ASSERT_NE(top, nullptr);
  const auto picture = top->Sprite();
  const CellKey own(top->x, top->y, 2);
  ASSERT_TRUE(h.Tap(top));
  h.Settle();
  for (int i = 0; i < 4; ++i) {
    CellKey k(own.one + (i & 1), own.two + (i >> 1), 1);
    auto it = d.cells.find(k);
    if (it == d.cells.end() || !it->second->object().activeSelf()) continue;
    it->second->object().SetActive(false);
    d.RemoveCell(k.one, k.two, 1);
    d.MarkCellEliminated(k);
  }
  SquareCell* landing = d.FindRevokeCell(own.one, own.two, 2);
  ASSERT_NE(landing, nullptr);
  ASSERT_EQ(landing->level, 1) << "the tile would not fall";
  ASSERT_TRUE(h.Bar().Revoke());
  h.Settle();
  EXPECT_TRUE(landing->object().activeSelf());
  EXPECT_EQ(landing->Sprite(), picture);
  EXPECT_FALSE(d.cells.at(own)->object().activeSelf());
  EXPECT_EQ(landing->IsWhite(), !d.levelData->IsCellCovered(landing->x, landing->y, 1));
  // The cell it left may receive the next return; the one it took may not.
  EXPECT_TRUE(d.IsCellFree(own));
  EXPECT_FALSE(d.IsCellFree(CellKey(landing->x, landing->y, 1)));
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST(GameTestBoard, ANewAttemptStartsWithAnEmptyBar) {
  Harness h(5);
  ASSERT_TRUE(h.Start(kBusyLevel));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(TapAvoiding(h, 2));
  ASSERT_TRUE(h.Start(kBusyLevel));
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  for (auto& holder : h.Bar().cells) EXPECT_EQ(holder->childCount(), 0u);
  EXPECT_EQ(h.CheckInvariants(), "");
  EXPECT_EQ(static_cast<int>(h.BoardTiles().size()), h.Data().squareLeft);
}

// Eliminated and given-back tiles wait in the pool at the root; a new attempt must not keep
// them, or every attempt leaves its tiles behind.
TEST(GameTestBoard, ANewAttemptLeavesNoTilesOfTheLastOneBehind) {
  Harness h(5);
  // Three of one kind go from the bar, then one more tile goes in and comes back.
  auto attempt = [&h] {
    ASSERT_TRUE(h.Start(1));
    const int kind = h.Kind(h.FreeTiles().front());
    for (int i = 0; i < 3; ++i) {
      auto free = h.FreeTiles();
      auto it =
          std::find_if(free.begin(), free.end(), [&](SquareCell* c) { return h.Kind(c) == kind; });
      ASSERT_NE(it, free.end());
      ASSERT_TRUE(h.Tap(*it));
      h.Settle();
    }
    ASSERT_EQ(h.Data().squareLeft, h.Data().levelData->TotalSquare() - 3);
    ASSERT_TRUE(TapAvoiding(h, 3));
    ASSERT_TRUE(h.Bar().RevokeLast());
    h.Settle();
  };
  attempt();
  ASSERT_TRUE(h.Start(1));
  const size_t afterOne = h.world().liveObjectCount();
  attempt();
  ASSERT_TRUE(h.Start(1));
  EXPECT_EQ(h.world().liveObjectCount(), afterOne);
}

}  // namespace
}  // namespace gametest
