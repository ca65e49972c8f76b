// The analytics events of the screens as the device records them: the level starts (with
// their milestone events), the props used in a level, a purchase in the shop outside a level
// (its level is 0), and the daily bonus's double offer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/GameProps.h"
#include "game/Services.h"
#include "screens/LevelDialog.h"
#include "screens/MainBoard.h"
#include "screens/ShopDialog.h"
#include "screens/SignDialog.h"

namespace screenstest {
namespace {

using Report = std::vector<std::string>;

// Copies the arguments of the reportEvent calls in the order they were recorded. The device's list
// is left as it is, so a later call returns the earlier events again unless ClearCalls ran in
// between.
std::vector<Report> Reports(Game& g) {
  std::vector<Report> out;
  for (const auto& c : g.device().Calls())
    if (c.method == "reportEvent") out.push_back(c.args);
  return out;
}

// The whole argument list must be equal: a right event name with another payload, or with one more
// argument, is no match.
bool Has(const std::vector<Report>& reports, const Report& wanted) {
  for (const Report& r : reports)
    if (r == wanted) return true;
  return false;
}

TEST(ScreenEvents, LevelStartsAndThePropsUsedInALevel) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  // Events reported on the way to the main board are dropped here.
  g.device().ClearCalls();
  UI::LevelDialog::Play(5);
  ASSERT_TRUE(g.UntilLive());
  auto reports = Reports(g);
  EXPECT_TRUE(Has(reports, {"Level_Start", "{LV5=1}"}));
  EXPECT_TRUE(Has(reports, {"Level_Start_5", "{LV5=1}"}));
  UI::LevelDialog::Play(6);
  ASSERT_TRUE(g.UntilLive());
  // The list was not cleared, so it still holds the events of level 5; the LV6 payload is what
  // tells the new ones apart.
  reports = Reports(g);
  EXPECT_TRUE(Has(reports, {"Level_Start", "{LV6=1}"}));
  EXPECT_FALSE(Has(reports, {"Level_Start_6", "{LV6=1}"})) << "6 is no milestone";

  GameProps* props = g.world().FindObjectOfType<GameProps>();
  ASSERT_NE(props, nullptr);
  // Cleared after both level starts, so the rune events found below come from the play and the two
  // props.
  g.device().ClearCalls();
  ASSERT_TRUE(g.Play(&Game::Avoiding, 2));
  props->Revoke();
  g.world().Steps(60);
  props->Tip();
  g.world().Steps(60);
  reports = Reports(g);
  EXPECT_TRUE(Has(reports, {"Use_Back_Rune", "{LV6=1}"}));
  EXPECT_TRUE(Has(reports, {"Use_Seek_Rune", "{LV6=1}"}));
}

TEST(ScreenEvents, AShopPurchaseOutsideALevelCountsLevelZero) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  // The wallet is filled before the shop opens, to pay for the hint.
  UI::Services::Common().ChangeItemAmount(ItemType::Coin, 1000);
  // The hint offer opens from level 3 on.
  UI::Services::Common().SetLevel(1, 1);
  UI::Services::Common().SetLevel(2, 1);
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Shop"));
  g.world().Steps(5);
  // Opening the shop may report events as well; from here on the record starts with the tap on the
  // offer.
  g.device().ClearCalls();
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Offers/Offer1/TipsClick"));
  EXPECT_TRUE(Has(Reports(g), {"Buy_Seek_Rune", "{LV0=1}"}));
}

TEST(ScreenEvents, TheDailyBonusDoubleOffer) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tristack-events-daily-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() { std::filesystem::remove_all(folder); }
  } const cleanup{folder};  // after the game is gone
  // The false starts the game with the day's bonus not yet taken, so the sign dialog opens and the
  // test waits for that instead of the main board.
  Game g(Options(folder.string(), false));
  ASSERT_TRUE(
      g.world().RunUntil([&] { return g.world().FindObjectOfType<UI::SignDialog>() != nullptr; }));
  g.world().Steps(5);
  g.device().ClearCalls();
  ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Double"));
  // Read straight after the tap, without stepping the world to the end of the video: the event
  // marks the request, not the reward.
  EXPECT_TRUE(Has(Reports(g), {"Ad_DailyAwardGet", "{Ad_DailyAwardGet=1}"}));
}

}  // namespace
}  // namespace screenstest
