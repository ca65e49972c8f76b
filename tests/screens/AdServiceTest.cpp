// The ad service on the desktop device: the per-placement interstitial gate from the
// configuration's "InterAd", the remove-ads window, and videos that pay only when completed.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "client/Client.h"
#include "engine/json/JObject.h"
#include "screens/AdService.h"

namespace screenstest {
namespace {

// Adds each comparison as 0 or 1 over the recorded device calls, so the result covers the whole
// game so far, not just the last step.
int Count(Game& g, const std::string& method) {
  int n = 0;
  for (const auto& c : g.device().Calls()) n += c.method == method;
  return n;
}

TEST(AdService, InterAdGatesEachPlacementByItsInterval) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  // With an interval of 3, requests 1 and 2 are refused and 3 is shown, then 4 and 5 are refused
  // and 6 is shown. "lose" has no entry, so both of its requests pass: 2 + 2 gives the 4 device
  // calls counted below.
  GameClient::Client::Ins()->Config->UpdateThirdConfig(
      QPlugin::Data::Json::JObject::OptParse(R"({"InterAd": {"win": 3}})"));
  UI::AdService& ads = *UI::AdService::Ins();
  std::vector<bool> win, lose;
  for (int i = 0; i < 6; ++i) win.push_back(ads.ShowInter("win"));
  for (int i = 0; i < 2; ++i) lose.push_back(ads.ShowInter("lose"));
  EXPECT_EQ(win, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(lose, (std::vector<bool>{true, true}));
  EXPECT_EQ(Count(g, "showInterAds"), 4);
}

TEST(AdService, TheRemoveAdsWindowSkipsEveryInterstitial) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::AdService& ads = *UI::AdService::Ins();
  std::vector<std::int64_t> reports;
  // The listener goes on before the window is opened, so that the first report is caught with
  // nearly all of the time left.
  ads.RemoveAdsChange().AddListener([&](std::int64_t left) { reports.push_back(left); });
  ads.AddRemoveAdsTime();
  EXPECT_TRUE(ads.RemoveAds());
  EXPECT_FALSE(ads.ShowInter("win"));
  EXPECT_FALSE(ads.ShowInter("ReturnGame"));
  EXPECT_EQ(Count(g, "showInterAds"), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_GT(reports.front(), 290);
}

TEST(AdService, AVideoPaysOnlyWhenItCompleted) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::AdService& ads = *UI::AdService::Ins();
  int paid = 0;
  g.device().videoReady = false;
  ads.ShowVideo([&] { ++paid; });
  g.world().Steps(30);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Count(g, "showVideoAds"), 0) << "no video ready: nothing is asked for";
  g.device().videoReady = true;
  ads.ShowVideo([&] { ++paid; });
  // One step is too short for the video to end, which separates paying on completion from paying
  // on the request.
  g.world().Step();
  EXPECT_EQ(paid, 0) << "not before the video has run";
  g.world().Steps(30);
  EXPECT_EQ(paid, 1);
  // Shown, but closed by the player before its end: nothing.
  g.device().videoClosedEarly = true;
  ads.ShowVideo([&] { ++paid; });
  g.world().Steps(30);
  EXPECT_EQ(paid, 1);
  // The completed video and the one closed early both reached the device; the request made while
  // none was ready did not.
  EXPECT_EQ(Count(g, "showVideoAds"), 2);
}

}  // namespace
}  // namespace screenstest
