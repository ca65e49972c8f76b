// The services the game core reaches now: the common service's saved state and piggy-bank
// chance, the level count of the levels service, the named events and the star effects.
#include <gtest/gtest.h>

#include <memory>

#include "PlayHarness.h"
#include "engine/core/Random.h"
#include "engine/json/JToken.h"
#include "foundation/common/Utils.h"
#include "game/CommonService.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/LevelsService.h"
#include "game/Services.h"
#include "game/StarGroup.h"
#include "game/StarMove.h"

namespace gametest {
namespace {

using QPlugin::Data::Json::JToken;

// Tests a service or effect directly, mostly on an object of its own, with a Harness supplying the
// world and settings store. RecordingBus keeps the names of triggered events in order and delivers
// nothing to listeners. A test installs it with UseBus and passes null before it ends, because the
// bus is a local variable and the events would otherwise keep a dangling pointer.
struct RecordingBus : UI::GameEventBus {
  std::vector<std::string> fired;
  int Register(const UI::GameEvent&, UI::GameEventListener) override { return 1; }
  void Remove(const UI::GameEvent&, int) override {}
  void RemoveAll(const UI::GameEvent&) override {}
  void Trigger(const UI::GameEvent& e, const UI::GameEventArgs&) override {
    fired.push_back(e.Name());
  }
};

TEST(CommonService, SavesTheDocumentedTextAndReadsItBack) {
  Harness h;
  UI::CommonService s;
  // The argument is the number of levels, which gives the saved text below its star entries "1"
  // and "2".
  s.Load(2);
  EXPECT_EQ(s.Level(), 1);
  EXPECT_EQ(s.GetItemAmount(ItemType::Tips), 5);
  EXPECT_EQ(s.GetItemAmount(ItemType::Coin), 0);
  s.SetLevel(1, 3);
  s.Save();
  // The whole text is compared, so the names and the order of the keys are part of the saved
  // format.
  EXPECT_EQ(
      UI::Utils::GetJson("CommonInfo")->ToString(),
      R"({"Level":2,"GiftBox":false,"Money":0,"WatchNum":0,"1":3,"2":0,"None":0,"Coin":0,"Tips":5,"Refresh":5,"Revoke":5})");
  // A second object has to get its values from the store, not from memory.
  UI::CommonService again;
  again.Load(2);
  EXPECT_EQ(again.Level(), 2);
  EXPECT_EQ(again.TotalStar(), 3);
  EXPECT_EQ(again.LeveInfos()[0].StarCount, 3);
  again.SetLevel(1, 2);  // fewer stars than before: no change
  EXPECT_EQ(again.TotalStar(), 3);
}

TEST(CommonService, SetLevelOutsideTheTableFailsAndChangesNothing) {
  Harness h;
  UI::CommonService s;
  s.Load(2);
  // Finishing level 2 of 2 moves Level() to 3, one past the table.
  s.SetLevel(2, 1);
  // 3 is the first number past the end and is refused although Level() returns it. After each
  // throw both the level and the stars must be as before.
  for (int level : {0, -1, 3, 1000}) {
    EXPECT_THROW(s.SetLevel(level, 3), std::out_of_range) << level;
    EXPECT_EQ(s.Level(), 3);
    EXPECT_EQ(s.TotalStar(), 1);
  }
}

TEST(CommonService, ItemsNeverGoBelowZeroAndConsumeReports) {
  Harness h;
  UI::CommonService s;
  s.Load(1);
  int calls = 0;
  int id = s.AddItemChange(ItemType::Revoke, [&] { ++calls; });
  // The stock starts at 5, so taking 9 would give -4 and is held at 0.
  s.ChangeItemAmount(ItemType::Revoke, -9);
  EXPECT_EQ(s.GetItemAmount(ItemType::Revoke), 0);
  // Starting from true shows that the false below came from the callback.
  bool ok = true;
  s.ConsumeItem(ItemType::Revoke, 1, [&](bool done) { ok = done; });
  EXPECT_FALSE(ok);
  s.ChangeItemAmount(ItemType::Revoke, 2);
  s.ConsumeItem(ItemType::Revoke, 1, [&](bool done) { ok = done; });
  EXPECT_TRUE(ok);
  // The calls come from the change to 0, the change to 2 and the successful use. The failed use
  // changes nothing and tells no one.
  EXPECT_EQ(calls, 3);
  s.RemoveItemChange(ItemType::Revoke, id);
  s.ChangeItemAmount(ItemType::Revoke, 1);
  EXPECT_EQ(calls, 3);
}

TEST(CommonService, APurchaseTellsEveryCoinLabel) {
  Harness h;
  UI::CommonService s;
  s.Load(1);
  s.ChangeItemAmount(ItemType::Coin, 1000);
  int shown = -1;
  // The listener is added after the 1000 coins, so only the purchase can set shown. It reads the
  // amount itself, so it must run after the price is taken off: 1000 - 120 = 880.
  s.AddItemChange(ItemType::Coin, [&] { shown = s.GetItemAmount(ItemType::Coin); });
  s.BuyProps(120);
  EXPECT_EQ(s.GetItemAmount(ItemType::Coin), 880);
  EXPECT_EQ(shown, 880);
}

TEST(CommonService, SetMoneyAddsUpToTheCeilingAndFiresTheEvent) {
  Harness h;
  RecordingBus bus;
  UI::GameEvent::UseBus(&bus);
  UI::CommonService s;
  s.Load(1);
  engine::Random random(1);
  int added = 0;
  // About 300 of 1000 draws are lucky, well over the 100 needed to reach the ceiling. SetMoney
  // returns true only when it adds.
  for (int i = 0; i < 1000; ++i) added += s.SetMoney(random) ? 1 : 0;
  // Each lucky draw (30 %) adds 5 until the ceiling of 500: exactly 100 additions.
  EXPECT_EQ(added, 100);
  EXPECT_EQ(s.Money, 500);
  // The event comes once per addition, and a lucky draw at the ceiling fires none.
  EXPECT_EQ(bus.fired.size(), 100u);
  EXPECT_EQ(bus.fired.front(), "AddPigMoney");
  UI::GameEvent::UseBus(nullptr);
}

// With no bus installed, Register returns 0 instead of failing.
TEST(GameEvents, WithoutABusEventsAreDropped) {
  EXPECT_EQ(
      UI::EventManager::SquareClick.Register([](const UI::GameEvent&, const UI::GameEventArgs&) {}),
      0);
  UI::EventManager::SquareClick.Trigger();  // nothing to call, nothing fails
  EXPECT_NE(UI::EventManager::SquareClick.ID(), UI::EventManager::SceneChange.ID());
}

TEST(GameEvents, TapsAndBackgroundChangesFireTheirEvents) {
  Harness h;
  RecordingBus bus;
  UI::GameEvent::UseBus(&bus);
  ASSERT_TRUE(h.Start(1));
  ASSERT_TRUE(h.Tap(h.FreeTiles().front()));
  h.Data().ChangeSceneIndex(0);  // the same background: nothing
  h.Data().ChangeSceneIndex(2);
  UI::GameEvent::UseBus(nullptr);
  // The bus was installed before the level started, so the list also shows that starting a level
  // fires no event.
  EXPECT_EQ(bus.fired, (std::vector<std::string>{"SquareClick", "SceneChange"}));
  EXPECT_EQ(h.Data().sceneIndex, 2);
}

TEST(LevelsService, CountsTheLevelRowsAndMatchesTheMainTable) {
  Harness h;
  EXPECT_EQ(UI::Services::Levels().TotalLevel, 120);
  EXPECT_EQ(UI::Services::Common().LeveInfos().size(), 120u);
  UI::LevelsService s;
  // Whole rows: the puzzle's own columns are read too.
  EXPECT_THROW(s.LoadFrom(JToken::Parse(R"json({"Floor": {"Values": [[1, 1, 1, "(1,1)"]]},
      "Level": {"Values": [[1, 1, 2, "1", 9, 50], [2, 1, 2, "1", 9, 50]]}})json")),
               std::runtime_error);
  // This text differs from the refused one only in the second column of the second level row,
  // which held 1 like the row above and is now 2. The same object loads it after the failed
  // attempt.
  s.LoadFrom(JToken::Parse(R"json({"Floor": {"Values": [[1, 1, 1, "(1,1)"]]},
      "Level": {"Values": [[1, 1, 2, "1", 9, 50], [2, 2, 2, "1", 9, 50]]}})json"));
  EXPECT_EQ(s.TotalLevel, 2);
}

TEST(StarMove, FliesFromStartToEndThenRunsTheAction) {
  Harness h;
  engine::Object* o = h.world().CreateObject("Star");
  auto* m = o->AddComponent<StarMove>();
  bool done = false;
  m->StarMoveBesse2(
      nullptr, engine::Vector3{0, 0, 0}, engine::Vector3{400, 0, 0}, 1, [&] { done = true; }, 0, 0,
      2);
  // The object is placed at the start within the call, before any frame runs.
  EXPECT_EQ(o->position().x, 0);
  h.world().RunUntil([&] { return done; }, 3);
  EXPECT_TRUE(done);
  EXPECT_GT(o->position().x, 300);  // the last frame at or before the end of the flight
  // Without an action the effect removes itself.
  m->StarMoveBessel(nullptr, engine::Vector3{0, 0, 0}, engine::Vector3{0, 100, 0}, 0.5f, nullptr);
  // The Ref becomes empty when the object is destroyed, whereas the plain pointer o could not be
  // tested then.
  engine::Ref<engine::Object> ref(o);
  h.world().RunUntil([&] { return !ref; }, 3);
  EXPECT_FALSE(ref);
  // At the midpoint the weights are 1/8, 3/8, 3/8 and 1/8, so x is (0 + 3 + 6 + 3) / 8 = 1.5,
  // which a float holds exactly.
  EXPECT_EQ(StarMove::Cubic({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f).x, 1.5f);
}

TEST(StarGroup, ValueShowsStarsAndRaisesTheChangeOnce) {
  Harness h;
  engine::Object* row = h.world().CreateObject("Row");
  auto* g = row->AddComponent<StarGroup>();
  for (int i = 0; i < 3; ++i) {
    engine::Object* s = h.world().CreateObject("S" + std::to_string(i), row);
    // Each star needs children named On and Off, since the group shows a star by switching between
    // them.
    h.world().CreateObject("On", s);
    h.world().CreateObject("Off", s);
    g->Stars.emplace_back(s);
  }
  std::vector<std::pair<int, int>> changes;
  g->valueChange = [&](int a, int b) { changes.emplace_back(a, b); };
  // The index counts from 0, so a click on star 2 sets the value to 3 and reports one change from
  // 0 to 3, not one per star.
  g->OnStarClick(2);
  EXPECT_EQ(g->Value(), 3);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}}));
  g->SetValue(1);
  EXPECT_TRUE(g->Stars[0]->Find("On")->activeSelf());
  EXPECT_FALSE(g->Stars[1]->Find("On")->activeSelf());
  EXPECT_TRUE(g->Stars[1]->Find("Off")->activeSelf());
}

}  // namespace
}  // namespace gametest
