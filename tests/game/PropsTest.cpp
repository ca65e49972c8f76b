// The in-game props on real levels: the hint's cases, the shuffle, the undo, the stock, the
// cool-downs, the first use ending a lesson, and the eighth slot bought with a video.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "PlayHarness.h"
#include "engine/io/SettingsStore.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/DefineData.h"
#include "game/ExtraCell.h"
#include "game/ExtraSlot.h"
#include "game/GameEvents.h"
#include "game/GameProps.h"
#include "game/GameTestBoard.h"
#include "game/GuideKeys.h"
#include "game/PropPages.h"
#include "game/Services.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"

namespace gametest {
namespace {

// Presses the props of a GameProps component that Begin attaches to a live level, then reads the
// outcome from stock, bar occupation, tile activity, sounds and log. PropPages hooks replace the
// shop, slot, dialog, guide and video pages with counters on this fixture. Begin has to run first
// in a test, since props is null until then. After it a test usually paints tiles with chosen
// pictures, so that the hint has a known board to choose from, and taps some into the bar. Calls
// made with no frame between them test overlapping presses, while Settle lets flights and shuffles
// finish.
class PropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PropPages::Use({.shop = [this](ItemType t) { shops.push_back(t); },
                    .addSlot = [this] { ++addSlots; },
                    .closeDialog = [this](engine::Object&) { ++backs; },
                    .closeGuide = [this] { ++guideCloses; },
                    .video =
                        [this](std::function<void()> watched) {
                          ++videos;
                          // With watchVideos off the video still counts as asked for, but the
                          // callback never runs, as when a player leaves it early.
                          if (watchVideos) watched();
                        }});
  }
  // The hooks capture this fixture, so they are taken out while it still exists.
  void TearDown() override { PropPages::Use({}); }

  // Starts `level` with a props component beside the board and `stock` of each prop.
  void Begin(int level, int stock = 5) {
    // ASSERT_TRUE returns from the function on failure, which is why Begin and Tap return void.
    ASSERT_TRUE(h.Start(level));
    // The component is added at run time, so its two controllers are wired by hand before any prop
    // is pressed.
    props = h.Board().object().AddComponent<GameProps>();
    props->cellController = h.Board().storeCellController;
    props->floorController = h.Board().floorController;
    for (ItemType t : {ItemType::Tips, ItemType::Refresh, ItemType::Revoke}) {
      auto& common = UI::Services::Common();
      // ChangeItemAmount takes a difference, not a target: with 5 in stock and 0 wanted it is
      // passed -5.
      common.ChangeItemAmount(t, stock - common.GetItemAmount(t));
    }
    h.world().Step();  // the cool-downs run below 0
  }
  int Effects(const std::string& path) {
    int n = 0;
    for (const std::string& f : h.sound().Effects()) n += f == path + ".wav" ? 1 : 0;
    return n;
  }
  int Stock(ItemType t) { return UI::Services::Common().GetItemAmount(t); }
  engine::ui::SpritePtr Pic(int i) { return (*h.Data().spritesInLevel)[static_cast<size_t>(i)]; }
  // Both lists are emptied first, so a test can pass the same vectors again after its taps.
  void Lists(std::vector<SquareCell*>& free, std::vector<SquareCell*>& covered) {
    free.clear();
    covered.clear();
    h.Data().BoardTiles(free, covered);
  }
  // Gives the listed tiles the listed picture numbers and every other board tile picture 9.
  void Paint(const std::vector<std::pair<SquareCell*, int>>& plan) {
    // The filler goes on before the plan, as the reverse order would wipe the plan out. Plans here
    // use pictures 0 to 6, so picture 9 never adds to a kind under test. Tiles already in the bar
    // keep their picture.
    for (SquareCell* c : h.BoardTiles()) c->SetSprite(Pic(9));
    for (auto& [c, k] : plan) c->SetSprite(Pic(k));
  }
  void Tap(SquareCell* c) {
    ASSERT_TRUE(h.Tap(c));
    // Only one frame passes, so a test that needs the flight finished calls Settle itself.
    h.world().Step();
  }

  // GoogleTest builds a new fixture for each test, so the world, the sound log and the counters
  // below start afresh.
  Harness h;
  GameProps* props = nullptr;
  std::vector<ItemType> shops;
  int addSlots = 0, backs = 0, guideCloses = 0, videos = 0;
  bool watchVideos = true;
};

TEST_F(PropsTest, HintOnAnEmptyBarTakesTheFirstRunOfThreeThirdFirst) {
  Begin(1);
  std::vector<SquareCell*> free, covered;
  Lists(free, covered);
  ASSERT_GE(free.size(), 5u);
  // Picture 2 comes first in the list but has only two tiles, so the first kind with three is
  // picture 1, at free[1] to free[3].
  Paint({{free[0], 2}, {free[1], 1}, {free[2], 1}, {free[3], 1}, {free[4], 2}});
  std::vector<SquareCell*> order;
  int listener = UI::EventManager::SquareClick.Register([&](auto&, auto&) {
    for (int i = 0; i < DataController::kSlots; ++i) {
      SquareCell* c = h.Bar().SlotCell(i);
      if (c && std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
  });
  props->Tip();
  UI::EventManager::SquareClick.Remove(listener);
  EXPECT_FALSE(free[1]->object().activeSelf());
  EXPECT_FALSE(free[2]->object().activeSelf());
  EXPECT_FALSE(free[3]->object().activeSelf());
  EXPECT_TRUE(free[0]->object().activeSelf());
  // No frame has passed since the hint, so the finished triple still fills three slots.
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 3);
  EXPECT_EQ(Stock(ItemType::Tips), 4);
  EXPECT_EQ(Effects("Audio/prop"), 1);
}

TEST_F(PropsTest, HintAfterTwoDifferentKindsTakesTwoOfTheLastFreeThenCovered) {
  Begin(2);
  std::vector<SquareCell*> free, covered;
  Lists(free, covered);
  ASSERT_GE(free.size(), 3u);
  ASSERT_GE(covered.size(), 1u);
  // Bar A B; one more free B and one covered B on the board.
  Paint({{free[0], 0}, {free[1], 1}, {free[2], 1}, {covered[0], 1}});
  Tap(free[0]);
  Tap(free[1]);
  Lists(free, covered);
  props->Tip();
  h.Settle();
  // One B was tapped and the hint has to fetch two, the second of which was dealt covered. A hint
  // limited to free tiles could leave it behind.
  for (SquareCell* c : h.BoardTiles()) EXPECT_NE(c->Sprite(), Pic(1)) << "a B left on the board";
  // One use is charged although two tiles move.
  EXPECT_EQ(Stock(ItemType::Tips), 4);
}

struct BarCase {
  const char* name;
  std::vector<int> bar;  // picture numbers tapped into the bar, in order
  bool acts;             // the hint takes a tile
  // This picture is painted on the next free tile in both cases. In the refusing case it is 6,
  // which matches nothing in the bar.
  int kindTaken;         // its picture number
};

class HintBarTest : public PropsTest, public ::testing::WithParamInterface<BarCase> {};

// Six of the seven slots are filled, so only a kind that already has a pair can be completed: a
// single tile would need two more slots.
TEST_P(HintBarTest, OneFreeSlot) {
  const BarCase& c = GetParam();
  Begin(1);
  std::vector<SquareCell*> free, covered;
  Lists(free, covered);
  ASSERT_GE(free.size(), c.bar.size() + 1);
  std::vector<std::pair<SquareCell*, int>> plan;
  for (size_t i = 0; i < c.bar.size(); ++i) plan.push_back({free[i], c.bar[i]});
  // For the bar 0 0 1 1 2 3 the plan uses free[0] to free[5] and puts picture 1 on free[6], hence
  // the demand for one free tile more than the bar holds.
  plan.push_back({free[c.bar.size()], c.kindTaken});
  Paint(plan);
  for (size_t i = 0; i < c.bar.size(); ++i) Tap(free[i]);
  h.world().Step();
  const int before = h.Data().eliminateAreaOccupation;
  props->Tip();
  if (c.acts) {
    EXPECT_FALSE(free[c.bar.size()]->object().activeSelf());
    EXPECT_EQ(Stock(ItemType::Tips), 4);
  } else {
    EXPECT_EQ(h.Data().eliminateAreaOccupation, before);
    EXPECT_EQ(Stock(ItemType::Tips), 5);
    // A refused hint shows one message and costs neither a slot nor stock.
    EXPECT_EQ(h.LogCount("show \"wushengyulanwei\""), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HintBarTest,
                         ::testing::Values(BarCase{"NoPair", {0, 1, 2, 3, 4, 5}, false, 6},
                                           BarCase{"RightmostPair", {0, 0, 1, 1, 2, 3}, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropsTest, HintDoesNothingWhileTheLevelIsNotLive) {
  Begin(1);
  // Begin leaves the level live, so the flag is withdrawn by hand to reach this state.
  h.Data().isGameStart.Want(false);
  props->Tip();
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  EXPECT_EQ(Stock(ItemType::Tips), 5);
}

TEST_F(PropsTest, APropPressedTwiceWithinItsCoolDownActsOnce) {
  Begin(4);
  props->Tip();
  // No frame passes between the two presses, so the second falls inside the cool-down and is not
  // charged.
  props->Tip();
  EXPECT_EQ(Stock(ItemType::Tips), 4);
  h.Settle();
  props->ResetBoard();
  props->ResetBoard();
  EXPECT_EQ(Stock(ItemType::Refresh), 4);
  props->Tip();  // within 4 s of the shuffle
  EXPECT_EQ(Stock(ItemType::Tips), 4);
  h.Settle();
  // Settle waits only for pending work, so 42 more frames carry the clock past the shuffle's
  // cool-down before the last hint.
  h.world().Steps(42);
  props->Tip();
  EXPECT_EQ(Stock(ItemType::Tips), 3);
}

TEST_F(PropsTest, ShuffleKeepsEachKindsCountAndTheCoverRule) {
  Begin(6);
  // Nothing has been tapped, so the board alone holds all the tiles. Comparing whole maps also
  // catches a kind that appears or disappears.
  auto counts = [&] {
    std::map<int, int> n;
    for (SquareCell* c : h.BoardTiles()) ++n[h.Kind(c)];
    return n;
  };
  const auto before = counts();
  props->ResetBoard();
  // The level stops being live within the call itself, before any frame, and is live again only
  // once the shuffle has ended.
  EXPECT_FALSE(h.Data().isGameStart);
  h.Settle();
  EXPECT_TRUE(h.Data().isGameStart);
  EXPECT_FALSE(props->Shuffling());
  EXPECT_EQ(counts(), before);
  EXPECT_EQ(h.CheckInvariants(), "");
  EXPECT_EQ(Stock(ItemType::Refresh), 4);
}

TEST_F(PropsTest, ShuffleDuringAReturnFlightWaitsForTheLanding) {
  Begin(1);
  SquareCell* tile = h.FreeTiles().front();
  // Parent and position are noted before the tap, because the undo has to restore both.
  engine::Object* floor = tile->object().parent();
  const engine::Vector3 home = tile->object().localPosition();
  Tap(tile);
  h.Settle();
  props->Revoke();
  // The shuffle is asked for in the same frame as the undo, while the tile is still on its way
  // back to the board.
  props->ResetBoard();
  h.Settle();
  EXPECT_TRUE(tile->object().activeSelf());
  EXPECT_EQ(tile->object().parent(), floor);
  EXPECT_NEAR(tile->object().localPosition().x, home.x, 0.01);
  EXPECT_NEAR(tile->object().localPosition().y, home.y, 0.01);
  EXPECT_EQ(h.CheckInvariants(), "");
}

TEST_F(PropsTest, UndoGivesBackTheNewestTileFirst) {
  Begin(1);
  auto free = h.FreeTiles();
  Tap(free[0]);
  Tap(free[1]);
  h.Settle();
  props->Revoke();
  h.Settle();
  EXPECT_TRUE(free[1]->object().activeSelf());
  EXPECT_FALSE(free[0]->object().activeSelf());
  props->Revoke();
  h.Settle();
  EXPECT_TRUE(free[0]->object().activeSelf());
  // The opening 5 less two undos leaves 3, and the press on the empty bar below keeps it there.
  EXPECT_EQ(Stock(ItemType::Revoke), 3);
  props->Revoke();  // empty bar
  EXPECT_EQ(Stock(ItemType::Revoke), 3);
  EXPECT_EQ(h.LogCount("show \"wukenicaozuo\""), 1);
}

TEST_F(PropsTest, OutOfStockOpensTheShopAndUsesNothing) {
  Begin(1, 0);
  props->Tip();
  props->Revoke();
  // The wait keeps a cool-down left by the earlier presses from swallowing the shuffle.
  h.world().Steps(42);
  props->ResetBoard();
  EXPECT_EQ(shops, (std::vector<ItemType>{ItemType::Tips, ItemType::Revoke, ItemType::Refresh}));
  EXPECT_EQ(h.Data().eliminateAreaOccupation, 0);
  // A shuffle that had begun would have cleared this flag at once.
  EXPECT_TRUE(h.Data().isGameStart);
  EXPECT_EQ(Effects("Audio/nomoney"), 3);
  for (ItemType t : {ItemType::Tips, ItemType::Refresh, ItemType::Revoke}) EXPECT_EQ(Stock(t), 0);
}

TEST_F(PropsTest, FirstUseClosesTheLessonOnceAndRecordsIt) {
  Begin(1);
  // The bar is empty here, so the lesson ends on the press itself, even when there is no tile to
  // give back.
  props->Revoke();
  props->Revoke();
  EXPECT_EQ(guideCloses, 1);
  EXPECT_TRUE(GuideKeys::Done(DefineData::Guide_2));
  EXPECT_EQ(QPlugin::Security::PlayerPrefsAES::Store().GetString(DefineData::Guide_2), "done");
  EXPECT_FALSE(GuideKeys::Done(DefineData::Guide_3));
}

TEST_F(PropsTest, EighthSlotOnlyAfterAWatchedVideoUntilTheNextLevelStart) {
  Begin(1);
  engine::Object* plus = h.world().CreateObject("plus");
  ExtraCell* cell = h.Board().object().AddComponent<ExtraCell>();
  cell->Add = engine::Ref<engine::Object>(plus);
  cell->OnDisable();
  // Add is assigned only after AddComponent, so the component is switched off and on by hand to
  // run OnEnable with the reference in place.
  cell->OnEnable();
  EXPECT_TRUE(plus->activeSelf());
  cell->OnAddClick();
  EXPECT_EQ(addSlots, 1);
  engine::Object* dialog = h.world().CreateObject("dialog");
  watchVideos = false;
  ExtraSlot::BuyWithVideo(dialog);
  // An unfinished video gives no slot and leaves the dialog open.
  EXPECT_EQ(h.Data().eliminateAreaLength, 7);
  EXPECT_EQ(backs, 0);
  watchVideos = true;
  ExtraSlot::BuyWithVideo(dialog);
  EXPECT_EQ(h.Data().eliminateAreaLength, 8);
  EXPECT_EQ(backs, 1);
  cell->OnAddClick();
  // With eight slots the button no longer opens the page, so the count stays at 1.
  EXPECT_EQ(addSlots, 1);
  ExtraSlot::BuyWithVideo(dialog);  // already eight: a message, no video
  // One unfinished and one watched video make 2; the third request starts none.
  EXPECT_EQ(videos, 2);
  EXPECT_EQ(h.LogCount("show \"ADDSQUAREBARDIALOG_ONADCLICK\""), 1);
  ASSERT_TRUE(h.Board().StartLevel(1));
  EXPECT_EQ(h.Data().eliminateAreaLength, 7);
}

}  // namespace
}  // namespace gametest
