// The cross-promotion dialog on the real menu root in TV mode, against a loopback service:
// the back button's delay, a claim already claimed, a claim that closes it, a picture that
// fails, and the next ad fetched after every close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "GameFixture.h"
#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/ZelvoAds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "screens/ZelvoAdDialog.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/support/net/LoopbackServer.h"
#include "ui/CommonTip.h"

namespace screenstest {
namespace {

using backend::testing::LoopbackServer;
using backend::testing::Reply;
using backend::testing::SeenRequest;

// Runs a game against a local ad service. The routes run on the server's threads while the test
// steps the world on its own, so both counters and the picture's address are guarded by mutex. The
// routes are added in the constructor's body, when the members they use already exist.
class ZelvoDialog : public ::testing::Test {
 protected:
  explicit ZelvoDialog(Game::Options options = Game::Options{}) : g(std::move(options)) {
    GameClient::ZelvoAds::SetBaseURL(server.Origin());
    server.Route("/api/Adv/get_adv", [this](const SeenRequest&) {
      // The picture's address is read anew for each request, so a test can change it before it
      // calls Open.
      std::lock_guard lock(mutex);
      ++adRequests;
      return Reply::Text(R"({"code":1,"data":{"id":5,"type":2,"url":"https://example.org/v",)"
                         R"("img":")" +
                         picture + R"("}})");
    });
    // A real picture for the ad, from the game's own backgrounds.
    server.Route("/ad.png", [](const SeenRequest&) {
      std::ifstream in(std::string(TRISTACK_RESOURCES_DIR) + "/Theme/i_skin_1.png",
                       std::ios::binary);
      return Reply::Text(std::string(std::istreambuf_iterator<char>(in), {}));
    });
    server.Route("/api/Adv/get_adv_reward", [this](const SeenRequest&) {
      std::lock_guard lock(mutex);
      ++rewardRequests;
      return Reply::Text(R"({"code":1,"data":{"reward":true}})");
    });
  }
  // The address is kept outside the fixture; replacing it here keeps it from outliving the server
  // it names.
  ~ZelvoDialog() override { GameClient::ZelvoAds::SetBaseURL(""); }
  // The main board, then TV mode's cross-promotion with its first ad.
  GameClient::AdsModule* Open() {
    // The order matters: the main board comes first, and TV mode is set before Ready asks for an
    // ad. The result is null when the board is not reached or no ad arrives in time, so callers
    // must check it.
    if (!g.ReachMainBoard()) return nullptr;
    GameClient::Client::Ins()->Config->TVMode = true;
    GameClient::AdsModule* ads = GameClient::AdsModule::Current();
    ads->Ready();
    // The ad's data comes back over a socket, so the world is stepped until it is there instead of
    // for a fixed number of steps.
    if (!backend::testing::StepUntil(g.world(), [&] { return ads->ZelvoAdInfo() != nullptr; }))
      return nullptr;
    return ads;
  }
  // The counter is passed by reference so that it is read under the lock; passed by value, it
  // would be copied before the lock is taken.
  int Count(const int& n) {
    std::lock_guard lock(mutex);
    return n;
  }
  // Searches again on each call, so it gives null once the dialog has closed, where a kept pointer
  // would dangle.
  UI::ZelvoAdDialog* Dialog() { return g.world().FindObjectOfType<UI::ZelvoAdDialog>(); }

  // Members are destroyed in reverse order, so the game goes last, after the server has stopped.
  Game g;
  std::mutex mutex;
  int adRequests = 0, rewardRequests = 0;
  std::string picture = "file:///nowhere/ad.png";  // refused: not a web address
  // Last, so it stops (and joins its threads) before the state its routes read goes away.
  LoopbackServer server;
};

TEST_F(ZelvoDialog, TheBackButtonWaitsThreeSecondsAndAClosingFetchesTheNextAd) {
  GameClient::AdsModule* ads = Open();
  ASSERT_NE(ads, nullptr);
  ads->ShowZelvoAd([](bool) {});
  // World time, not the wall clock, so the measured delay does not depend on how fast the test
  // runs.
  const double shownAt = g.world().time().time;
  g.world().Step();
  UI::ZelvoAdDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr) << "the picture failed, the dialog opens all the same";
  EXPECT_TRUE(g.world().log().Contains("Download Texture Fail! Error:"));
  EXPECT_FALSE(dialog->backButton->activeSelf());
  EXPECT_FALSE(dialog->installPart->activeSelf());
  EXPECT_TRUE(dialog->viewPart->activeSelf());
  ASSERT_TRUE(g.world().RunUntil([&] { return dialog->backButton->activeSelf(); }, 5));
  EXPECT_NEAR(g.world().time().time - shownAt, UI::ZelvoAdDialog::kBackDelaySeconds, 0.2);
  // Open has already caused a request, so the test looks for one more than the count before the
  // tap.
  const int before = Count(adRequests);
  ASSERT_TRUE(g.TapIn<UI::ZelvoAdDialog>("Panel/Close"));
  g.world().Steps(5);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(
      backend::testing::StepUntil(g.world(), [&] { return Count(adRequests) == before + 1; }));
}

TEST_F(ZelvoDialog, AClaimedAdSaysSoAndAClaimClosesTheDialogWithItsAnswer) {
  GameClient::AdsModule* ads = Open();
  ASSERT_NE(ads, nullptr);
  // Empty means that no answer has come yet, which a plain bool could not tell from a refusal.
  std::optional<bool> rewarded;
  ads->ShowZelvoAd([&](bool r) { rewarded = r; });
  g.world().Steps(3);
  ASSERT_NE(Dialog(), nullptr);
  // The flag changes while the dialog is open, so the claim must read it at the tap.
  ads->ZelvoAdInfo()->IsRewarded = true;
  g.world().log().Clear();
  ASSERT_TRUE(g.TapIn<UI::ZelvoAdDialog>("Panel/Claim"));
  g.world().Steps(3);
  auto* tip = g.world().FindObjectOfType<UI::CommonTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->content->text(), "奖励已经领取过啦");
  // The claimed ad is turned down without asking the service.
  EXPECT_EQ(Count(rewardRequests), 0);
  EXPECT_NE(Dialog(), nullptr);
  // The same dialog is used again: with the flag cleared, this tap sends the one request counted
  // at the end.
  ads->ZelvoAdInfo()->IsRewarded = false;
  ASSERT_TRUE(g.TapIn<UI::ZelvoAdDialog>("Panel/Claim"));
  ASSERT_TRUE(backend::testing::StepUntil(g.world(), [&] { return rewarded.has_value(); }));
  EXPECT_TRUE(*rewarded);
  g.world().Steps(5);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Count(rewardRequests), 1);
}

// The base is already a GoogleTest fixture, so the language comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ZelvoDialogShot : public ZelvoDialog, public ::testing::WithParamInterface<const char*> {
 protected:
  ZelvoDialogShot()
      : ZelvoDialog(Game::Options{
            .dataDir = {}, .seed = 7, .lang = GetParam(), .draw = true, .signedToday = true}) {}
};

// Drawn in both languages to "tristack-pages/<lang>-zelvo.png", to be looked at.
TEST_P(ZelvoDialogShot, Draws) {
  {
    // The server's port is known once the fixture is built, so the address is composed here,
    // before Open fetches the ad that carries it.
    std::lock_guard lock(mutex);
    picture = server.Origin() + "/ad.png";
  }
  GameClient::AdsModule* ads = Open();
  ASSERT_NE(ads, nullptr);
  ads->ShowZelvoAd([](bool) {});
  g.world().Steps(240);
  ASSERT_NE(Dialog(), nullptr);
  // The QR code's texture has no fixed arrival time; a shot taken without it would lack the code.
  ASSERT_TRUE(backend::testing::StepUntil(
      g.world(), [&] { return ads->ZelvoAdInfo()->QRCodeTexture != engine::render::kNoTexture; }));
  g.world().Steps(3);
  const auto dir = std::filesystem::temp_directory_path() / "tristack-pages";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(g.Shot((dir / (std::string(GetParam()) + "-zelvo.png")).string()));
  for (const auto& e : g.world().log().Entries())
    EXPECT_EQ(e.text.find("[Template]"), std::string::npos) << e.text;
}

// The value sets the game's language and also begins the picture's file name, as in en-zelvo.png.
INSTANTIATE_TEST_SUITE_P(Languages, ZelvoDialogShot, ::testing::Values("en", "zh"));

}  // namespace
}  // namespace screenstest
