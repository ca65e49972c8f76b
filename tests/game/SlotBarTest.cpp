// The slot bar, tiles and data controller in the test scene, one behaviour at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "PlayHarness.h"
#include "foundation/common/Tools.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/CommonService.h"
#include "game/DataController.h"
#include "game/GameTestBoard.h"
#include "game/ProgressBar.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

namespace gametest {
namespace {

// Free tiles of one kind on the board.
std::vector<SquareCell*> OfKind(Harness& h, int kind) {
  std::vector<SquareCell*> out;
  for (SquareCell* c : h.FreeTiles())
    if (h.Kind(c) == kind) out.push_back(c);
  return out;
}

// The kinds with at least `n` free tiles, in kind order.
std::vector<int> KindsWithFree(Harness& h, size_t n) {
  // The ordered map keeps the kinds ascending, so callers that take front() get the lowest kind
  // that qualifies.
  std::map<int, size_t> count;
  for (SquareCell* c : h.FreeTiles()) ++count[h.Kind(c)];
  std::vector<int> out;
  for (auto [k, m] : count)
    if (m >= n) out.push_back(k);
  return out;
}

// Taps the first free tile of the kind and leaves settling to the caller. The free tiles are
// looked up anew on each call, so repeated calls move on to the next tile. A failed ASSERT here
// returns from this helper alone; the calling test goes on.
void TapKind(Harness& h, int kind) {
  auto tiles = OfKind(h, kind);
  ASSERT_FALSE(tiles.empty()) << "no free tile of kind " << kind;
  ASSERT_TRUE(h.Tap(tiles.front()));
}

TEST(SlotBar, LevelOneDealsInOrderAndTheThirdEqualTileClearsTheTriple) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  ASSERT_EQ(h.FreeTiles().size(), 9u);
  // Dealt in building order: x outer, y inner; the first three tiles built share a kind.
  int first = h.Kind(h.Data().cells.at(CellKey(3, 3, 1)).Get());
  EXPECT_EQ(h.Kind(h.Data().cells.at(CellKey(3, 4, 1)).Get()), first);
  EXPECT_EQ(h.Kind(h.Data().cells.at(CellKey(3, 5, 1)).Get()), first);
  const float clock = h.Data().time;
  for (int i = 0; i < 3; ++i) {
    TapKind(h, first);
    h.Settle();
  }
  // The triple leaves the bar empty again, and the count of tiles left drops by the whole triple:
  // 9 - 3 = 6.
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  EXPECT_EQ(h.Data().squareLeft, 6);
  EXPECT_GT(h.Data().time, clock - 3);  // the removal added 3 to 5 s to the running clock
  EXPECT_EQ(h.sound().Effects().size(), 1u);
  EXPECT_EQ(h.sound().Effects().front(), "Audio/eliminate.wav");
  EXPECT_EQ(h.CheckInvariants(), "");
}

TEST(SlotBar, ANewTileJoinsItsKindAndTheOthersShiftRight) {
  Harness h;
  ASSERT_TRUE(h.Start(2));
  // Kind a is tapped twice, so it needs two free tiles at the start.
  auto kinds = KindsWithFree(h, 2);
  std::set<int> all;
  for (SquareCell* c : h.FreeTiles()) all.insert(h.Kind(c));
  // With a tapped twice and two other kinds once each, no kind reaches three, so no triple clears
  // and all four tiles stay in the bar.
  ASSERT_GE(all.size(), 3u);
  ASSERT_FALSE(kinds.empty());
  int a = kinds.front();
  std::vector<int> others;
  for (int k : all)
    if (k != a) others.push_back(k);
  TapKind(h, a);
  h.Settle();
  TapKind(h, others[0]);
  h.Settle();
  TapKind(h, others[1]);
  h.Settle();
  TapKind(h, a);
  h.Settle();
  EXPECT_EQ(h.BarKinds(), (std::vector<int>{a, a, others[0], others[1]}));
  // The order of kinds alone would not show that the tiles moved: each tile must also hang under
  // the cell of its new slot.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(h.Bar().SlotCell(i)->object().parent(), h.Bar().cells[i].Get()) << i;
}

TEST(SlotBar, UndoGivesBackTheNewestTileThenTheOneBefore) {
  Harness h;
  ASSERT_TRUE(h.Start(2));
  auto free = h.FreeTiles();
  ASSERT_GE(free.size(), 2u);
  SquareCell* first = free[0];
  SquareCell* second = nullptr;
  for (SquareCell* c : free)
    if (h.Kind(c) != h.Kind(first)) second = c;
  ASSERT_NE(second, nullptr);
  // The keys are taken before the taps, so the later checks look the tiles up on the board by
  // position.
  const CellKey k1(first->x, first->y, first->level), k2(second->x, second->y, second->level);
  ASSERT_TRUE(h.Tap(first));
  h.Settle();
  ASSERT_TRUE(h.Tap(second));
  h.Settle();
  EXPECT_FALSE(first->object().activeSelf());
  ASSERT_TRUE(h.Bar().Revoke());
  h.Settle();
  EXPECT_TRUE(h.Data().cells.at(k2)->object().activeSelf());
  EXPECT_FALSE(h.Data().cells.at(k1)->object().activeSelf());
  ASSERT_TRUE(h.Bar().Revoke());
  h.Settle();
  EXPECT_TRUE(h.Data().cells.at(k1)->object().activeSelf());
  // Both tiles are back, so a further undo finds an empty bar and reports false.
  EXPECT_FALSE(h.Bar().Revoke());
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  EXPECT_EQ(h.CheckInvariants(), "");
}

// A tile joins its kind, so the newest tile (the undo's) and the rightmost tile (the revive's)
// differ: A, B, then A again reads A A B.
TEST(SlotBar, TheNewestAndTheRightmostTileAreTheirOwnSlots) {
  Harness h;
  ASSERT_TRUE(h.Start(2));
  // An empty bar has neither a newest nor a rightmost tile, and both lookups answer -1.
  EXPECT_EQ(h.Bar().GetLastCell(), -1);
  EXPECT_EQ(h.Bar().GetLastCellReal(), -1);
  SquareCell* a1 = nullptr;
  SquareCell* b = nullptr;
  SquareCell* a2 = nullptr;
  for (SquareCell* c : h.FreeTiles()) {
    // The first free tile fixes kind A. Later tiles fill a2 with the same kind and b with the
    // first different one; further tiles match no branch and are passed over.
    if (!a1) {
      a1 = c;
    } else if (!a2 && h.Kind(c) == h.Kind(a1)) {
      a2 = c;
    } else if (!b && h.Kind(c) != h.Kind(a1)) {
      b = c;
    }
  }
  ASSERT_TRUE(a1 && a2 && b) << "level 2 deals two free tiles of one kind and one of another";
  for (SquareCell* c : {a1, b, a2}) {
    ASSERT_TRUE(h.Tap(c));
    h.Settle();
  }
  EXPECT_EQ(h.Bar().GetLastCell(), 1) << "the second A joined the first";
  EXPECT_EQ(h.Bar().GetLastCellReal(), 2) << "B moved right";
  // RevokeLast goes by position and not by age: b returns although a2 was tapped after it.
  ASSERT_TRUE(h.Bar().RevokeLast());
  h.Settle();
  EXPECT_TRUE(b->object().activeSelf()) << "the rightmost tile went back";
  EXPECT_EQ(h.CheckInvariants(), "");
}

TEST(SlotBar, TapsWhileTheLevelIsNotLiveOrTheBarIsFullChangeNothing) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  h.Data().isGameStart.Want(false);
  SquareCell* c = h.FreeTiles().front();
  // The tap itself still succeeds, so its result does not tell whether the bar took the tile. The
  // tile staying active on the board and the unchanged occupation show that.
  ASSERT_TRUE(h.Tap(c));
  h.Settle();
  EXPECT_TRUE(c->object().activeSelf());
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  // The level goes live again so that the second tap can be refused only for lack of room.
  h.Data().isGameStart.Want(true);
  h.Data().eliminateAreaLength = 0;  // nothing fits
  ASSERT_TRUE(h.Tap(c));
  h.Settle();
  EXPECT_TRUE(c->object().activeSelf());
}

// Quick undos: two tiles come back before either has landed. The lower tile's cell is taken
// by its own flight, so the upper one may not land on it.
TEST(SlotBar, QuickUndosNeverPutTwoTilesOnOneCell) {
  Harness h(3);
  ASSERT_TRUE(h.Start(21));
  // A free tile on floor 2 or higher, then a tile it uncovers.
  for (SquareCell* top : h.FreeTiles()) {
    if (top->level < 2) continue;
    // The free tiles before the tap are kept, so that one which is free afterwards but not in this
    // list must have been uncovered by taking top.
    auto before = h.FreeTiles();
    ASSERT_TRUE(h.Tap(top));
    h.Settle();
    SquareCell* under = nullptr;
    for (SquareCell* c : h.FreeTiles())
      if (std::find(before.begin(), before.end(), c) == before.end()) under = c;
    if (!under) {
      // Nothing was uncovered, so the tile goes back before the next candidate. The loop walks the
      // list taken from the full board, and each try has to start from that board.
      ASSERT_TRUE(h.Bar().Revoke());
      h.Settle();
      continue;
    }
    ASSERT_TRUE(h.Tap(under));
    h.Settle();
    // The first undo returns under, the newer tile, and the second returns top, which lay above
    // it.
    ASSERT_TRUE(h.Bar().Revoke());
    ASSERT_TRUE(h.Bar().Revoke());  // before the first has landed
    h.Settle();
    EXPECT_EQ(h.CheckInvariants(), "");
    EXPECT_TRUE(top->object().activeSelf());
    EXPECT_TRUE(under->object().activeSelf());
    // If top shows as white, nothing may cover its cell.
    EXPECT_FALSE(top->IsWhite() && h.Data().levelData->IsCellCovered(top->x, top->y, top->level));
    return;
  }
  FAIL() << "no tile on an upper floor uncovered another";
}

TEST(SlotBar, TheLastTripleOpensTheWinDialogWithTheLitStars) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  // The removals add time too, but at 3 to 5 s each the three triples bring 65 to 80 at most,
  // still short of the third mark at 90 of 100.
  h.Data().time = 65;  // two of the marks 0.3, 0.6, 0.9 lit
  // The list is made once, before any tap. It stays valid because all nine tiles of level 1 are
  // free from the start.
  for (int kind : KindsWithFree(h, 3))
    for (int i = 0; i < 3; ++i) {
      TapKind(h, kind);
      h.Settle();
    }
  EXPECT_EQ(h.Data().squareLeft, 0);
  EXPECT_EQ(h.LogCount("[WinDialog] Show star=2"), 1);
}

TEST(DataController, ALevelBeyondTheTableStartsTheLastLevel) {
  Harness h;
  ASSERT_TRUE(h.Data().InitLevelData(100000, true));
  EXPECT_EQ(h.Data().levelData->TheLevel(), 120);
  EXPECT_EQ(h.LogCount("level 100000 is not in the table"), 1);
}

TEST(DataController, ALevelNeedingMoreKindsThanTheSkinIsAClearError) {
  Harness h;
  // Level 1 needs three kinds, so two pictures are one too few. The load must fail and leave no
  // level data behind.
  h.Data().spritesInLevel->resize(2);
  EXPECT_FALSE(h.Data().InitLevelData(1, true));
  EXPECT_FALSE(h.Data().levelData.has_value());
  EXPECT_EQ(h.LogCount("asks for 3 kinds but the skin has 2 pictures"), 1);
  // A skin that is absent altogether is reported with its own message, apart from one that is too
  // small.
  h.Data().spritesInLevel.reset();
  EXPECT_FALSE(h.Data().InitLevelData(1, true));
  EXPECT_EQ(h.LogCount("tile skin 0 is missing"), 1);
}

TEST(DataController, ClockRatingScheduleAndSaving) {
  Harness h;
  DataController& d = h.Data();
  // Adding 3 to 5 s to 98 would give 101 to 103, so the result shows the cap at 100.
  d.time = 98;
  d.AddTime();
  EXPECT_EQ(d.time, 100);
  d.time = 50;
  d.AddTime();
  EXPECT_GE(d.time, 53);
  EXPECT_LE(d.time, 55);
  // The schedule steps by 10, 30, 60 and 100 levels and then ends at -1, which stays -1. A value
  // off the schedule, such as 7, is left as it is.
  const std::pair<int, int> steps[] = {{6, 16},   {16, 46}, {46, 106}, {106, 206},
                                       {206, -1}, {-1, -1}, {7, 7}};
  for (auto [from, to] : steps) {
    d.EvaluateLevel = from;
    d.ChangeEvaluteLevel();
    EXPECT_EQ(d.EvaluateLevel, to) << from;
  }
  EXPECT_EQ(d.GetItemCost(ItemType::Tips), 120);
  EXPECT_EQ(d.GetItemCost(ItemType::None), 0);
  EXPECT_EQ(d.pigCongig.Level2, 500);
  ASSERT_TRUE(d.InitLevelData(6, true));
  // The prompt is due when the level reached equals the scheduled one, and no longer once
  // IsEvaluate is set.
  d.EvaluateLevel = 6;
  EXPECT_TRUE(d.ShouldEvaluate());
  d.IsEvaluate = true;
  EXPECT_FALSE(d.ShouldEvaluate());
  d.squareIndex = 2;
  d.GameTimes = 9;
  d.Save();
  // The fields are cleared after saving, so the 2 and the 9 checked below can only come from
  // storage.
  d.squareIndex = 0;
  d.GameTimes = 0;
  d.Awake();  // reads the saved values again
  EXPECT_EQ(d.squareIndex, 2);
  EXPECT_EQ(d.GameTimes, 9);
  EXPECT_TRUE(d.IsEvaluate);
}

TEST(DataController, SkinChangeKeepsKindsByPictureName) {
  Harness h;
  ASSERT_TRUE(h.Start(2));
  SquareCell* c = h.FreeTiles().front();
  const std::string name = c->Sprite()->name;
  // The last free tile goes to the bar while c, the first, stays on the board, so the skin change
  // is checked in both places.
  ASSERT_TRUE(h.Tap(h.FreeTiles().back()));
  h.Settle();
  const std::string barName = h.Bar().SlotCell(0)->Sprite()->name;
  h.Data().ChangeSquareIndex(1);
  EXPECT_EQ(c->Sprite()->name, name);
  // The kind is an index into the picture list, so after the change it must point at the same
  // picture the tile shows.
  EXPECT_EQ(c->Sprite(), (*h.Data().spritesInLevel)[h.Kind(c)]);
  EXPECT_EQ(h.Bar().SlotCell(0)->Sprite()->name, barName);
  // The name is unchanged, so the texture path is what proves the picture now comes from the new
  // skin.
  EXPECT_EQ(h.Bar().SlotCell(0)->Sprite()->texturePath, "Atlas/SquareSprite_1");
}

TEST(ProgressBar, StarsFollowTheClock) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  ProgressBar& bar = *h.Bar().progressBar;
  bar.RefreshView(0.65f);
  EXPECT_EQ(bar.GetStars(), 2);
  // A mark counts as reached at its exact value: 0.6 lights the second star, 0.599 does not.
  bar.RefreshView(0.599f);
  EXPECT_EQ(bar.GetStars(), 1);
  EXPECT_GT(bar.Stars[1]->object().localScale().x, 1.0f);  // the pop
  bar.RefreshView(0.6f);
  EXPECT_EQ(bar.GetStars(), 2);
  bar.RefreshView(0);
  EXPECT_EQ(bar.GetStars(), 0);
  // The pop is an animation; once it has run out the star is back at its normal size.
  h.Settle();
  EXPECT_FLOAT_EQ(bar.Stars[1]->object().localScale().x, 1.0f);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST(DataController, PauseAndResumeEachSaveAndARepeatedCellKeepsTheFirst) {
  Harness h;
  DataController& d = h.Data();
  d.GameTimes = 4;
  h.world().SetPaused(true);
  EXPECT_EQ(QPlugin::Security::PlayerPrefsAES::GetInt("DataController_strGameTimes"), 4);
  // A new value before resuming tells the second save from the first: a 4 read back would mean
  // that resuming saved nothing.
  d.GameTimes = 5;
  h.world().SetPaused(false);
  EXPECT_EQ(QPlugin::Security::PlayerPrefsAES::GetInt("DataController_strGameTimes"), 5);
  ASSERT_TRUE(h.Start(1));
  SquareCell* first = d.cells.at(CellKey(3, 3, 1)).Get();
  SquareCell* other = d.cells.at(CellKey(4, 4, 1)).Get();
  // The key already belongs to first, so the second registration is logged and dropped, not stored
  // over it.
  d.RegisterCell(3, 3, 1, other);
  EXPECT_EQ(d.cells.at(CellKey(3, 3, 1)).Get(), first);
  EXPECT_EQ(h.LogCount("cell 重复"), 1);
}

}  // namespace
}  // namespace gametest
