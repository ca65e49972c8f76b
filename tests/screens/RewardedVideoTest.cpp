// Every rewarded placement against a player who closes the video before its end: the video
// starts (the device is asked for it) and ends not watched, and nothing is paid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "GameFixture.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/GetCoinDialog.h"
#include "screens/GetThemeDialog.h"
#include "screens/LevelDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/SignDialog.h"
#include "screens/SignService.h"
#include "screens/SpinDialog.h"
#include "screens/SpinService.h"
#include "screens/TableData.h"
#include "screens/TodayService.h"

namespace screenstest {
namespace {

UI::CommonService& Common() {
  return UI::Services::Common();
}

// One row of the test table. The test reads signedToday to choose between waiting for the main
// board and waiting for the sign dialog, and inLevel to start level 5 before watch runs. paid must
// be false on an unpaid row, so it describes the state that a payment would leave behind.
struct Placement {
  const char* name;
  bool signedToday;
  bool inLevel;
  // Opens the placement's dialog and taps its video button.
  std::function<void(Game&)> watch;
  // What the placement would have paid, read after the video.
  std::function<bool(Game&)> paid;
};

const Placement kPlacements[] = {
    {"SignInDouble", false, false,
     [](Game& g) { ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Double")); },
     [](Game&) { return UI::SignService::Ins()->AlreadyGet(); }},
    {"Spin", true, false,
     [](Game& g) {
       UI::SpinDialog::Show();
       g.world().Steps(5);
       ASSERT_TRUE(g.TapIn<UI::SpinDialog>("Panel/Spin"));
     },
     [](Game& g) {
       // The dialog may be gone by now, so it is checked for null. A spin counts as paid when the
       // wheel has started or when the service no longer offers a turn.
       UI::SpinDialog* d = g.world().FindObjectOfType<UI::SpinDialog>();
       return (d && d->IsStarted()) || !SpinService::Ins()->CanSpin();
     }},
    {"Revive", true, true,
     [](Game& g) {
       // A closed dialog stands for a paid revival here, so after the unfinished video it must
       // still be found.
       ReviveDialog::Show();
       g.world().Steps(5);
       ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
     },
     [](Game& g) { return g.world().FindObjectOfType<ReviveDialog>() == nullptr; }},
    {"ExtraSlot", true, true,
     [](Game& g) {
       UI::AddSquareBarDialog::Show();
       g.world().Steps(5);
       ASSERT_TRUE(g.TapIn<UI::AddSquareBarDialog>("Panel/OnAdClick"));
     },
     [](Game& g) { return g.Data().eliminateAreaLength != 7; }},
    {"Coins", true, false,
     [](Game& g) {
       UI::GetCoinDialog::Show();
       g.world().Steps(5);
       ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Video"));
     },
     [](Game&) { return false; }},  // the wallet check covers it
    {"Skin", true, false,
     [](Game& g) {
       ASSERT_NE(TableData::Instance(), nullptr);
       // Skin 1 has to be locked at the start; if it were already open, paid would return true
       // without a payment.
       ASSERT_FALSE(TableData::Instance()->IsSkinUnlock(1));
       GetThemeDialog::Show(true, ThemeInfo{}, UI::SkinInfo{1, 5, false, "SKIN_NAME_1", false});
       g.world().Steps(5);
       ASSERT_TRUE(g.TapIn<GetThemeDialog>("Panel/Video"));
     },
     [](Game&) { return TableData::Instance()->IsSkinUnlock(1); }},
};

// The folder goes in the destructor, so it is removed even when an ASSERT leaves the test early.
struct Cleanup {
  std::string folder;
  ~Cleanup() { std::filesystem::remove_all(folder); }
};

class ClosedEarly : public ::testing::TestWithParam<Placement> {};

TEST_P(ClosedEarly, AVideoClosedBeforeItsEndPaysNothing) {
  const Placement& p = GetParam();
  // The placement's name and the process id keep the saved data of parallel runs apart.
  const std::string folder =
      (std::filesystem::temp_directory_path() /
       ("tristack-closed-early-" + std::string(p.name) + "-" + std::to_string(::getpid())))
          .string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const Cleanup cleanup{folder};  // after the game is gone
  Game g(Options(folder, p.signedToday));
  if (p.signedToday) {
    ASSERT_TRUE(g.ReachMainBoard());
  } else {
    // A new player is offered the day's bonus when the main board opens.
    ASSERT_TRUE(g.world().RunUntil(
        [&] { return g.world().FindObjectOfType<UI::SignDialog>() != nullptr; }));
    g.world().Steps(5);
  }
  if (p.inLevel) {
    UI::LevelDialog::Play(5);
    ASSERT_TRUE(g.UntilLive());
  }
  // The amounts are read after the level has started, so nothing the start itself gives or takes
  // is mistaken for a payment.
  std::map<ItemType, int> before;
  for (ItemType t : UI::CommonService::kTypes) before[t] = Common().GetItemAmount(t);
  g.device().videoClosedEarly = true;
  // Calls made while reaching this point are dropped, so the count below belongs to this tap.
  g.device().ClearCalls();
  // An ASSERT inside the lambda returns from the lambda alone; this wrapper makes such a failure
  // end the test too.
  ASSERT_NO_FATAL_FAILURE(p.watch(g));
  g.world().Steps(60);
  int asked = 0;
  // The comparison adds 1 for a matching call and 0 for another one.
  for (const auto& c : g.device().Calls()) asked += c.method == "showVideoAds";
  EXPECT_EQ(asked, 1) << "the video was shown";
  for (ItemType t : UI::CommonService::kTypes)
    EXPECT_EQ(Common().GetItemAmount(t), before[t]) << UI::CommonService::TypeName(t);
  EXPECT_FALSE(p.paid(g));
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// which the name of a new placement must respect.
INSTANTIATE_TEST_SUITE_P(EachPlacement, ClosedEarly, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenstest
