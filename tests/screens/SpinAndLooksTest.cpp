// The lucky spin's draw and rest, and the skin and theme table: unlocks by level and by a
// completed video, pages of nine, stored maps that lack a newer entry, trial skins.
#include <gtest/gtest.h>

#include <array>

#include "MetaHarness.h"
#include "engine/core/Random.h"
#include "engine/io/EngineIo.h"
#include "engine/json/JToken.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/Services.h"
#include "screens/GetThemeDialog.h"
#include "screens/LuckyItem.h"
#include "screens/SkinControl.h"
#include "screens/SpinService.h"
#include "screens/TableData.h"
#include "screens/TrySkin.h"

namespace screenstest {
namespace {

using QPlugin::Security::PlayerPrefsAES;
using UI::LuckyItem;

// The six prizes differ in weight alone, so the index that Draw returns is the only thing that
// tells them apart.
std::vector<LuckyItem> Prizes(std::array<int, 6> weights) {
  std::vector<LuckyItem> out;
  for (int w : weights) out.emplace_back(ItemType::Coin, 10, w);
  return out;
}

// The weights add up to 10, so index 5 should come up in 5/10 of the draws and each other index in
// 1/10. With 100000 draws the standard deviation of a share is below 0.002, which leaves 0.01 as a
// wide margin, and the fixed seed makes the run repeatable.
TEST(SpinDraw, WeightsByASeededHistogram) {
  const auto prizes = Prizes({1, 1, 1, 1, 1, 5});
  engine::Random random(2026);
  std::array<int, 6> hits{};
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const int k = LuckyItem::Draw(prizes, random);
    // Stops before a -1 is cast to size_t and used as an index.
    ASSERT_GE(k, 0);
    ++hits[static_cast<size_t>(k)];
  }
  EXPECT_NEAR(hits[5] / double(n), 0.5, 0.01);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(hits[static_cast<size_t>(k)] / double(n), 0.1, 0.01);
}

// Without a positive weight there is nothing to draw and the answer is -1. A negative weight
// counts as zero and does not lower the sum: in {-5, 0, 3, 0, 0, 0} a plain sum would be -2, yet
// index 2 must come up in all 50 draws.
TEST(SpinDraw, ZeroAndNegativeWeightsDrawNothing) {
  engine::Random random(1);
  EXPECT_EQ(LuckyItem::Draw(Prizes({0, 0, 0, 0, 0, 0}), random), -1);
  EXPECT_EQ(LuckyItem::Draw(Prizes({-5, 0, 0, 0, 0, 0}), random), -1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(LuckyItem::Draw(Prizes({-5, 0, 3, 0, 0, 0}), random), 2);
}

TEST(SpinService, RestsThirtyMinutesAfterAPaidTurn) {
  MetaHarness h;
  SpinService s;
  s.Load();
  EXPECT_TRUE(s.CanSpin());
  // The time is read once and the later moments are passed in as offsets from it, so half an hour
  // is tested without waiting.
  const std::int64_t t0 = UI::TimeUtil::Timestamp();
  s.WatchAddTime(t0);
  EXPECT_FALSE(s.CanSpin());
  EXPECT_TRUE(s.CountingDown());
  EXPECT_EQ(PlayerPrefsAES::GetLong("SpinService_nextTimeStamp", 0), t0 + 1800);
  EXPECT_FALSE(PlayerPrefsAES::GetBool("SpinService_canSpin", true));
  // One second into the rest 1799 seconds are left, which is 29 minutes and 59 seconds.
  EXPECT_EQ(s.TimeCountDownStr(t0 + 1), "00:29:59");
  // The end itself belongs to the free time: at 1799 seconds the rest still holds, at 1800 it is
  // over.
  EXPECT_FALSE(s.Poll(t0 + 1799));
  EXPECT_TRUE(s.Poll(t0 + 1800));
  EXPECT_TRUE(s.CanSpin());
  EXPECT_EQ(h.bus.Count("CanSpin"), 1);
  EXPECT_FALSE(s.Poll(t0 + 5000));  // once only
  EXPECT_EQ(h.bus.Count("CanSpin"), 1);
}

TEST(SpinService, ARestSavedWithItsEndInThePastEndsWithinASecondOfTheStart) {
  MetaHarness h;
  // The saved rest must be in the store before Load, which is where the service picks it up.
  PlayerPrefsAES::SetBool("SpinService_canSpin", false);
  PlayerPrefsAES::SetLong("SpinService_nextTimeStamp", UI::TimeUtil::Timestamp() - 100);
  SpinService s;
  s.Load();
  h.world.Steps(70);  // a little over one second
  EXPECT_TRUE(s.CanSpin());
  EXPECT_FALSE(s.CountingDown());
  EXPECT_EQ(h.bus.Count("CanSpin"), 1);
  // A new rest starts one fresh checking task and reports its own end once.
  s.WatchAddTime(UI::TimeUtil::Timestamp() - 1800);
  // That rest began 1800 seconds ago, so its end is the second in which it was started and the
  // next check can close it.
  h.world.Steps(70);
  EXPECT_TRUE(s.CanSpin());
  EXPECT_EQ(h.bus.Count("CanSpin"), 2);
}

TEST(SpinService, AnEndBeyondThirtyMinutesFromAClockSetBackIsBroughtIn) {
  MetaHarness h;
  SpinService s;
  s.Load();
  // This stores an end of 2000001800. Polled at 1000000000, that end lies far more than 1800
  // seconds ahead, so Poll moves it to 1000001800 and still answers false.
  s.WatchAddTime(2'000'000'000);  // saved under a clock far ahead
  EXPECT_FALSE(s.Poll(1'000'000'000));
  EXPECT_EQ(s.NextTimeStamp(), 1'000'000'000 + 1800);
  EXPECT_TRUE(s.Poll(1'000'000'000 + 1800));
}

// ---- skins and themes

const char* kTable = R"({"SkinUnlock": {"Values": [[1, 0, "S1", "T1"], [2, 0, "S2", "T2"],
  [3, 5, "S3", "T3"], [4, 10, "S4", "T4"]]}})";

// Puts the table on an object of its own and fills it at once. A row holds the id, the level that
// unlocks it, the skin's name and the theme's name, so in kTable ids 1 and 2 are open from the
// start, 3 waits for level 5 and 4 for level 10. Stored maps have to be written before this call
// to have an effect.
TableData* MakeTable(MetaHarness& h, const char* table = kTable) {
  engine::Object* o = h.world.CreateObject("Table");
  auto* t = o->AddComponent<TableData>();
  t->InitFromTable(QPlugin::Data::Json::JToken::Parse(table));
  return t;
}

TEST(TableData, FirstRunOpensLevelZeroAndAWinOpensItsLevel) {
  MetaHarness h;
  TableData* t = MakeTable(h);
  EXPECT_TRUE(t->IsSkinUnlock(1) && t->IsSkinUnlock(2) && t->IsThemeUnlock(1) &&
              t->IsThemeUnlock(2));
  EXPECT_FALSE(t->IsSkinUnlock(3) || t->IsThemeUnlock(3) || t->IsSkinUnlock(4));
  // Drops whatever building the table reported, so the list below holds the unlocks alone.
  h.stats.clear();
  t->UnlockSkinByLevel(4);  // no entry of level 4
  t->UnlockThemeByLevel(4);
  EXPECT_TRUE(h.stats.empty());
  t->UnlockSkinByLevel(5);
  t->UnlockThemeByLevel(5);
  EXPECT_TRUE(t->IsSkinUnlock(3) && t->IsThemeUnlock(3));
  EXPECT_FALSE(t->IsSkinUnlock(4));
  EXPECT_EQ(h.stats, (std::vector<std::string>{R"(Unlock_Wallpaper {"Auto":3})",
                                               R"(Unlock_SquareTheme {"Auto":3})"}));
  // Stored at once, in the plain store, in the dictionary record form.
  EXPECT_EQ(engine::EngineIo::Of(h.world).settings().GetString("skin_key"),
            R"([{"dict_key":1,"dict_value":true},{"dict_key":2,"dict_value":true},)"
            R"({"dict_key":3,"dict_value":true},{"dict_key":4,"dict_value":false}])");
}

// The stored skin map knows ids 1 and 3, while the table has 1 to 4. Id 3 shows which source wins:
// its level of 5 would leave it locked on a first run, but the stored value keeps it open. The
// theme map cannot be parsed, so there the same id falls back to locked.
TEST(TableData, AnEntryAddedAfterTheMapsWereStoredGetsItsFirstRunState) {
  MetaHarness h;
  engine::EngineIo::Of(h.world).settings().SetString(
      "skin_key", R"([{"dict_key":1,"dict_value":true},{"dict_key":3,"dict_value":true}])");
  engine::EngineIo::Of(h.world).settings().SetString("theme_key", "not json");
  TableData* t = MakeTable(h);
  EXPECT_TRUE(t->IsSkinUnlock(3));                           // stored
  EXPECT_TRUE(t->IsSkinUnlock(2));                           // new, level 0
  EXPECT_FALSE(t->IsSkinUnlock(4));                          // new, level 10
  EXPECT_TRUE(t->IsThemeUnlock(1) && !t->IsThemeUnlock(3));  // damaged: first run
  t->RefreshSkinData(1);                                     // builds without failing
  // Four entries are built although the stored map held two.
  EXPECT_EQ(t->_SkinInfos.size(), 4u);
}

TEST(TableData, PagesOfNineEndWithAnEmptyPageOnAMultipleOfNine) {
  MetaHarness h;
  // Builds a table of n rows with ids from 0 to n - 1, each of level 0; the comma goes before
  // every row but the first.
  auto table = [](int n) {
    std::string rows;
    for (int i = 0; i < n; ++i)
      rows += (i ? "," : "") + std::string("[") + std::to_string(i) + ", 0, \"S\", \"T\"]";
    return R"({"SkinUnlock": {"Values": [)" + rows + "]}}";
  };
  const std::string nine = table(9), ten = table(10);
  TableData* t = MakeTable(h, nine.c_str());
  t->RefreshSkinData(0);
  // Nine entries fill one page and a second, empty one follows. Ten entries also make two pages,
  // of nine and one.
  ASSERT_EQ(t->_SkinGridDatas.size(), 2u);
  EXPECT_EQ(t->_SkinGridDatas[0]._SkinCells.size(), 9u);
  EXPECT_TRUE(t->_SkinGridDatas[1]._SkinCells.empty());
  // The same component is filled again, so the second table must replace the first instead of
  // adding to it: 19 entries would make three pages.
  t->InitFromTable(QPlugin::Data::Json::JToken::Parse(ten));
  t->RefreshThemeData(4);
  ASSERT_EQ(t->_ThemeGridDatas.size(), 2u);
  EXPECT_EQ(t->_ThemeGridDatas[1]._ThemeInfos.size(), 1u);
  // Adding up the flags shows that exactly one theme is marked as current. Its index equals its id
  // because the ids of this table start at 0.
  int current = 0;
  for (const ThemeInfo& i : t->_ThemeInfos) current += i.isCurrentUse;
  EXPECT_EQ(current, 1);
  EXPECT_TRUE(t->_ThemeInfos[4].isCurrentUse);
}

TEST(TableData, AVideoUnlocksOnlyWhenWatchedAndSelectsNothing) {
  MetaHarness h;
  UI::Services::LoadServices();
  TableData* t = MakeTable(h);
  // Theme 1 is selected first, so that the check after the unlock can tell whether the selection
  // moved.
  t->SetCurUseThemeId(1);
  // The values repeat row 3 of kTable, a theme that is still locked at this point.
  ThemeInfo locked{3, 5, false, "T3", false};
  GetThemeDialog::Show(false, locked, UI::SkinInfo{});
  h.world.Step();
  engine::Object* dialog = h.Top("GetSkinDialog");
  ASSERT_NE(dialog, nullptr);
  auto* offer = dialog->GetComponent<GetThemeDialog>();
  // No video ready here: the button pays nothing.
  offer->OnLookVideoClick();
  h.world.Steps(3);
  EXPECT_FALSE(t->IsThemeUnlock(3));
  // The offer stays open after the failed click, so the player can try again.
  ASSERT_NE(h.Top("GetSkinDialog"), nullptr);
  // The completed video's reward.
  offer->OnVideoWatched();
  h.world.Steps(3);
  EXPECT_TRUE(t->IsThemeUnlock(3));
  EXPECT_EQ(t->CurUseThemeId(), 1);
  EXPECT_EQ(h.bus.Count("RefreshSkinOrTheme"), 1);
  EXPECT_EQ(h.Top("GetSkinDialog"), nullptr);
  // An unknown id changes nothing.
  t->SetSkinUnlock(99);
  EXPECT_FALSE(t->IsSkinUnlock(99));
}

TEST(TrySkin, AWatchedVideoPutsTheSkinOnTrialAndShowsIt) {
  MetaHarness h;
  MakeTable(h);
  engine::Object* o = h.world.CreateObject("Try");
  auto* offer = o->AddComponent<UI::TrySkin>();
  // Id 2 is the row whose skin is named S2, which is how the name checked below is found.
  offer->skinId = 2;
  engine::Object* bg = h.world.CreateObject("Bg");
  bg->AddComponent<engine::ui::RectTransform>();
  auto* control = bg->AddComponent<UI::SkinControl>();
  control->image = bg->AddComponent<engine::ui::Image>();
  h.world.Step();
  // The trial skin is a static member and outlives a test, so a value left by an earlier one would
  // satisfy the check below.
  UI::SkinControl::TrySkin.reset();
  offer->OnVideoWatched();
  ASSERT_TRUE(UI::SkinControl::TrySkin.has_value());
  EXPECT_EQ(UI::SkinControl::TrySkin->SkinId, 2);
  EXPECT_EQ(UI::SkinControl::TrySkin->SkinName, "S2");
  EXPECT_EQ(h.bus.Count("SkinChange"), 1);
  // No step lies between the reward and this check: the control has to take over the skin while
  // SkinChange is being handled.
  EXPECT_EQ(control->ShownSkin(), 2);
}

}  // namespace
}  // namespace screenstest
