// The cross-promotion ads of TV mode against a loopback service: the ad fetched with its
// form, the flow of ShowZelvoAd, claims, broken replies and pictures, and the weekly window
// in which ads are hidden.
#include <gtest/gtest.h>

#include "client/AdShowTime.h"
#include "client/AdsModule.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/json/JArray.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

using backend::testing::LoopbackServer;
using backend::testing::Reply;
using backend::testing::SeenRequest;
using backend::testing::StepUntil;
using GameClient::AdShowTime;
using GameClient::AdsModule;
using QPlugin::Data::Json::JArray;

// A window reads [[first day, last day], [start hour, end hour]], with days from 0 to 6. Both days
// are included, the end hour isn't: [12,14] hides at 12 and 13 and shows at 14. A first day after
// the last wraps round the week, so [5,1] hides on 5, 6, 0 and 1.
TEST(AdShowTime, HidesOnTheWindowsDaysFromTheStartHourUpToTheEndHour) {
  const struct {
    const char* window;
    int day, hour;
    bool shown;
  } cases[] = {
      {"[[1,5],[12,14]]", 1, 12, false}, {"[[1,5],[12,14]]", 5, 13, false},
      {"[[1,5],[12,14]]", 1, 14, true},  {"[[1,5],[12,14]]", 1, 11, true},
      {"[[1,5],[12,14]]", 6, 12, true},  {"[[1,5],[12,14]]", 0, 13, true},
      {"[[5,1],[0,24]]", 5, 0, false},   {"[[5,1],[0,24]]", 6, 23, false},
      {"[[5,1],[0,24]]", 0, 12, false},  {"[[5,1],[0,24]]", 1, 12, false},
      {"[[5,1],[0,24]]", 2, 12, true},   {"[[5,1],[0,24]]", 4, 12, true},
      {"[[0,2],[9,10]]", 0, 9, false},   {"[[0,2],[9,10]]", 2, 9, false},
      {"[[0,2],[9,10]]", 3, 9, true},    {"[[0,2],[9,10]]", 1, 10, true},
      {"[[3,3],[8,20]]", 3, 8, false},   {"[[3,3],[8,20]]", 4, 8, true},
  };
  for (const auto& c : cases) {
    auto window = AdShowTime::From(JArray::Parse(c.window));
    ASSERT_TRUE(window) << c.window;
    EXPECT_EQ(window->IsShow(c.day, c.hour), c.shown)
        << c.window << " day " << c.day << " hour " << c.hour;
  }
  // No window comes from an empty list, a pair with one number missing, a day outside the week
  // (9), or text in place of numbers.
  for (const char* bad : {"[]", "[[1],[2,3]]", "[[1,9],[0,24]]", R"([["a","b"],[0,1]])"})
    EXPECT_FALSE(AdShowTime::From(JArray::Parse(bad))) << bad;
}

const char* kAd = R"({"id":42,"type":1,"url":"https://example.org/game","img":"IMG"})";

class ZelvoAdsTest : public clienttest::ClientFixture {
 protected:
  ZelvoAdsTest() {
    GameClient::ZelvoAds::SetBaseURL(server.Origin());
    // The server's handlers and the test may run on different threads, so the recorded forms and
    // the replies are touched under the mutex once requests can arrive.
    server.Route("/api/Adv/get_adv", [this](const SeenRequest& r) {
      std::lock_guard lock(mutex);
      forms.push_back(r.body);
      return Reply::Text(adReply);
    });
    server.Route("/api/Adv/get_adv_reward", [this](const SeenRequest& r) {
      std::lock_guard lock(mutex);
      forms.push_back(r.body);
      return Reply::Text(rewardReply);
    });
    // Stands in for the real dialog: it counts the openings and keeps the reward callback.
    AdsModule::SetZelvoDialogOpener([this](const std::function<void(bool)>& onReward) {
      ++opened;
      lastReward = onReward;
    });
  }
  ~ZelvoAdsTest() override {
    // The opener is static and captures this fixture, so it has to be cleared before the fixture
    // goes away.
    AdsModule::SetZelvoDialogOpener(nullptr);
    GameClient::ZelvoAds::SetBaseURL("");
  }
  // Creates the host by hand because the config must be filled between Create and Init. The "&" in
  // the app id is there to check that form values are escaped.
  AdsModule& StartTV(bool tv = true) {
    GameClient::Client* host = GameClient::Client::Create();
    host->Config->TVMode = tv;
    host->Config->ZelvoAppID = "app&1";
    host->Init({});
    EXPECT_TRUE(StepUntil(world, [] { return GameClient::Client::IsInited(); }));
    return *AdsModule::Current();
  }
  // Returns a copy made under the lock, or an empty string when fewer than i + 1 requests have
  // come.
  std::string Form(size_t i) {
    std::lock_guard lock(mutex);
    return i < forms.size() ? forms[i] : std::string();
  }
  void SetAd(std::string reply) {
    std::lock_guard lock(mutex);
    adReply = std::move(reply);
  }

  LoopbackServer server;
  std::mutex mutex;
  std::vector<std::string> forms;
  std::string adReply = std::string(R"({"code":1,"data":)") + kAd + "}";
  std::string rewardReply = R"({"code":1,"data":{"reward":true}})";
  int opened = 0;
  std::function<void(bool)> lastReward;
};

TEST_F(ZelvoAdsTest, OutsideTVModeThereIsNoCrossPromotion) {
  AdsModule& ads = StartTV(false);
  EXPECT_EQ(ads.zelvoAds(), nullptr);
  int answers = 0;
  // The callback isn't called at all, not even with false, and the empty first form shows that no
  // request was made.
  ads.ShowZelvoAd([&](bool) { ++answers; });
  ads.CloseZelvoAd();
  world.Steps(30);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Form(0), "");
}

TEST_F(ZelvoAdsTest, TheAdIsFetchedAtReadyAndAnUnclaimedOneOpensAtOnce) {
  AdsModule& ads = StartTV();
  ASSERT_TRUE(StepUntil(world, [&] { return ads.ZelvoAdInfo() != nullptr; }));
  const std::string udid = GameClient::Client::Ins()->Native->GetDeviceID();
  // "app&1" arrives as "app%261"; unescaped, the "&" would start a new field.
  EXPECT_EQ(Form(0), "app_id=app%261&udid=" + udid);
  EXPECT_EQ(ads.ZelvoAdInfo()->ID, 42);
  EXPECT_EQ(ads.ZelvoAdInfo()->ToJson()->ToString(),
            R"({"id":42,"type":1,"url":"https://example.org/game","img":"IMG","rewarded":false})");
  EXPECT_EQ(ads.ZelvoAdInfo()->texturePath, world.dataDir() + "/ADImages/42");
  ads.ShowZelvoAd([](bool) {});
  EXPECT_EQ(opened, 1);  // no request: the held ad
  // Claimed: the next showing fetches a new ad first.
  bool rewarded = false;
  // A claim sends the same fields plus the ad's id, and marks the ad as rewarded when the service
  // grants it.
  ads.ZelvoAdInfo()->GetReward([&](bool r) { rewarded = r; });
  ASSERT_TRUE(StepUntil(world, [&] { return rewarded; }));
  EXPECT_EQ(Form(1), "app_id=app%261&udid=" + udid + "&adv_id=42");
  EXPECT_TRUE(ads.ZelvoAdInfo()->IsRewarded);
  ads.ShowZelvoAd([](bool) {});
  // Still 1 right after the call: the held ad is used up, so the dialog has to wait for the fetch.
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(StepUntil(world, [&] { return opened == 2; }));
  EXPECT_FALSE(ads.ZelvoAdInfo()->IsRewarded);  // the new ad
}

TEST_F(ZelvoAdsTest, BrokenRepliesAreFailuresThatKeepTheHeldAd) {
  AdsModule& ads = StartTV();
  ASSERT_TRUE(StepUntil(world, [&] { return ads.ZelvoAdInfo() != nullptr; }));
  const auto held = ads.ZelvoAdInfo();
  // A null-like or unreadable reply gives a fixed text, and a refusal passes on the service's
  // "msg". An empty `error` means the text isn't compared, just that the fetch fails.
  const struct {
    const char* reply;
    const char* error;
  } cases[] = {
      {"not json", "返回值为空"},
      {R"({"code":0,"msg":"closed today"})", "closed today"},
      {R"({"code":1,"data":{"id":7,"type":1,"url":"u"}})", ""},  // no "img": a reading error
  };
  for (const auto& c : cases) {
    SetAd(c.reply);
    // Has no value until the callback runs, which lets the wait tell an empty error text from no
    // answer.
    std::optional<std::string> error;
    ads.zelvoAds()->GetAd([&](bool ok, const GameClient::ZelvoAdInfoPtr&, const std::string& e) {
      EXPECT_FALSE(ok);
      error = e;
    });
    ASSERT_TRUE(StepUntil(world, [&] { return error.has_value(); })) << c.reply;
    if (*c.error) {
      EXPECT_EQ(*error, c.error);
    }
    // Compares pointers: the very same ad object must still be held, not an equal copy.
    EXPECT_EQ(ads.ZelvoAdInfo(), held);
  }
  // A failed showing answers false (the held ad was claimed, so a fetch was needed).
  held->IsRewarded = true;
  std::optional<bool> answer;
  ads.ShowZelvoAd([&](bool r) { answer = r; });
  ASSERT_TRUE(StepUntil(world, [&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
  EXPECT_EQ(opened, 0);
}

TEST_F(ZelvoAdsTest, AFailedPictureLeavesBothPicturesEmptyAndStillAnswers) {
  // Set before the host starts, since the ad is fetched during startup. The picture's address is a
  // file URL, and loading it must fail.
  SetAd(
      R"({"code":1,"data":{"id":9,"type":2,"url":"https://example.org","img":"file:///etc/passwd"}})");
  AdsModule& ads = StartTV();
  ASSERT_TRUE(StepUntil(world, [&] { return ads.ZelvoAdInfo() != nullptr; }));
  bool done = false;
  // The callback reports that loading has ended, not that it worked, so the log and the two
  // textures are checked afterwards.
  ads.ZelvoAdInfo()->LoadADTextureAysnc([&] { done = true; });
  ASSERT_TRUE(StepUntil(world, [&] { return done; }));
  EXPECT_TRUE(world.log().Contains("Download Texture Fail! Error:"));
  EXPECT_EQ(ads.ZelvoAdInfo()->ADTexture, engine::render::kNoTexture);
  EXPECT_EQ(ads.ZelvoAdInfo()->QRCodeTexture, engine::render::kNoTexture);
  // A claim the service refuses: false, and the ad can be claimed again.
  {
    // The lock must be released before the steps below. Held any longer, it would block the
    // handler that needs it, and the claim would never be answered.
    std::lock_guard lock(mutex);
    rewardReply = R"({"code":0,"msg":"try later"})";
  }
  std::optional<bool> rewarded;
  ads.ZelvoAdInfo()->GetReward([&](bool r) { rewarded = r; });
  ASSERT_TRUE(StepUntil(world, [&] { return rewarded.has_value(); }));
  EXPECT_FALSE(*rewarded);
  EXPECT_FALSE(ads.ZelvoAdInfo()->IsRewarded);
}

}  // namespace
