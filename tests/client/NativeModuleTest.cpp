// The native bridge against the desktop device: callbacks by id, events, the device id and
// its fallbacks, event reports, login, ads and the errors of unknown functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "ClientFixture.h"
#include "client/Defines.h"
#include "client/NativeModule.h"
#include "client/bridge/JavaObject.h"
#include "engine/core/Platform.h"
#include "engine/json/JToken.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace clienttest {
namespace {

using GameClient::Client;
using GameClient::NativeModule;
using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JObjectPtr;
using Names = std::vector<std::string>;

class NativeFixture : public ClientFixture {
 protected:
  // Starts the host and waits until it is inited. Tests that need a certain device id or platform
  // value set it before this call; those that change the device's behaviour for one request do so
  // after it.
  NativeModule& Started() {
    StartHost();
    EXPECT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
    return *Client::Ins()->Native;
  }
};

TEST_F(NativeFixture, CallbacksRunOnceOnTheMainThreadAFrameAfterTheAnswer) {
  NativeModule& native = Started();
  int calls = 0;
  JObjectPtr got;
  std::thread::id thread;
  // The null first argument is sent as "{}". The request leaves within this call, so LastCall
  // finds it without a frame being stepped; the answer has to wait for one.
  native.Login(nullptr, [&](const JObjectPtr& answer) {
    ++calls;
    got = answer;
    thread = std::this_thread::get_id();
  });
  const auto* login = LastCall("login");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->args, (Names{"{}", "2"}));  // id 1 was "init"
  world.RunUntilIdle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(thread, std::this_thread::get_id());
  ASSERT_TRUE(got);
  EXPECT_EQ(got->At("Type")->OptString(""), "Visitor");
  // The id was given up with the first answer, so nothing is left to call.
  device.Answer(2, R"({"again": true})");  // a second answer for the same id is ignored
  world.RunUntilIdle();
  EXPECT_EQ(calls, 1);
}

TEST_F(NativeFixture, ANullCallbackSendsMinusOneAndItsAnswerIsDropped) {
  NativeModule& native = Started();
  native.ConnectSNS("Net", nullptr);
  // -1 stands for "no callback", and no entry is stored, so the pending count stays at 0.
  EXPECT_EQ(LastCall("connectSNS")->args, (Names{"Net", "-1"}));
  EXPECT_EQ(native.Delegate()->PendingCallbacks(), 0u);
  world.RunUntilIdle();  // the device answered -1: nothing to call, nothing fails
}

TEST_F(NativeFixture, UnparsableContentReachesTheListenerAsNull) {
  NativeModule& native = Started();
  std::vector<bool> gotObject;
  const int handle = native.RegisterEvent(
      "Custom", [&](const JObjectPtr& c) { gotObject.push_back(c != nullptr); });
  // "[1]" is valid JSON but not an object, so the listener still runs and gets null. The event
  // named "Nobody" has no listener and is dropped.
  device.SendEvent("Custom", "[1]");
  device.SendEvent("Custom", R"({"a": 1})");
  device.SendEvent("Nobody", "{}");
  world.RunUntilIdle();
  EXPECT_EQ(gotObject, (std::vector<bool>{false, true}));
  native.RemoveEvent("Custom", handle);
  device.SendEvent("Custom", "{}");
  world.RunUntilIdle();
  EXPECT_EQ(gotObject.size(), 2u);
}

TEST_F(NativeFixture, RewardedVideoStartsThenCompletesAboutASecondLater) {
  NativeModule& native = Started();
  bool started = false;
  JObjectPtr finished;
  EXPECT_TRUE(native.IsVideoAdsReady("Revive"));
  native.ShowVideoAds(
      "Revive", [&](const JObjectPtr&) { started = true; },
      [&](const JObjectPtr& r) { finished = r; });
  // The start callback comes within these 30 frames, while the finishing one must not have come
  // yet.
  world.Steps(30);  // half a second
  EXPECT_TRUE(started);
  EXPECT_FALSE(finished);
  world.RunUntilIdle();
  ASSERT_TRUE(finished);
  // The default passed to OptBool is the opposite of what is expected, here and in the checks
  // below, so a missing Status fails the test instead of passing by luck.
  EXPECT_TRUE(finished->At("Status")->OptBool(false));

  device.videoReady = false;
  // Cleared first, or the answer of the first video would satisfy the check below.
  finished = nullptr;
  // The start callback may be null. A video that isn't ready still gets a finishing answer, with
  // Status false.
  native.ShowVideoAds("Revive", nullptr, [&](const JObjectPtr& r) { finished = r; });
  world.RunUntilIdle();
  ASSERT_TRUE(finished);
  EXPECT_FALSE(finished->At("Status")->OptBool(true));
}

TEST_F(NativeFixture, BannerInterstitialPurchasesAndTheRest) {
  NativeModule& native = Started();
  native.ShowBannerAds("Main", nullptr, nullptr);
  EXPECT_TRUE(device.BannerShown());
  native.HideBannerAds();
  EXPECT_FALSE(device.BannerShown());
  JObjectPtr inter, order, failed;
  native.ShowInterAds("Pause", nullptr, [&](const JObjectPtr& r) { inter = r; });
  native.Order(JObject::Parse(R"({"ProductID": "coins"})"),
               [&](const JObjectPtr& r) { order = r; });
  world.RunUntilIdle();
  ASSERT_TRUE(inter && order);
  EXPECT_TRUE(inter->At("Status")->OptBool(false));
  EXPECT_EQ(order->At("Info")->At("ProductID")->OptString(""), "coins");
  device.purchasesSucceed = false;
  // `failed` is null from the start, so this flag is what tells a null answer from no answer at
  // all.
  bool answered = false;
  native.Restore(JObject::Parse("{}"), [&](const JObjectPtr& r) {
    answered = true;
    failed = r;
  });
  world.RunUntilIdle();
  EXPECT_TRUE(answered);
  EXPECT_EQ(failed, nullptr);  // not an object: the purchase failed
  native.Review();
  native.Quit();
  EXPECT_TRUE(device.QuitAsked());
  EXPECT_EQ(native.GetChannelName(), "desktop");
  EXPECT_EQ(native.GetPkgType(), "desktop");
  EXPECT_EQ(native.GetDeviceInfo()->At("System")->OptString(""), "Linux");
  JObjectPtr tracking;
  native.RequestTracking([&](const JObjectPtr& r) { tracking = r; });
  // Read straight after the request: this answer comes within the call, without a frame in
  // between.
  EXPECT_TRUE(tracking->At("Status")->OptBool(false));
}

TEST_F(NativeFixture, ReportEventSendsAHashMapOfBoxedValues) {
  NativeModule& native = Started();
  // A null object is sent as an empty map. No values are boxed for it, so the last constructor
  // call is the map's own.
  native.ReportEvent("level_start", nullptr);
  EXPECT_EQ(LastCall("reportEvent")->args, (Names{"level_start", "{}"}));
  EXPECT_EQ(LastCall("<init>")->args, (Names{"0"}));  // capacity 0
  native.ReportEvent(
      "level_end",
      JObject::Parse(
          R"({"level": 3, "win": true, "name": "x", "time": 1.5, "items": [1, 2], "big": 9000000000})"));
  // The device prints the map with its keys in alphabetical order and the boolean as "True".
  EXPECT_EQ(
      LastCall("reportEvent")->args,
      (Names{"level_end", "{big=9000000000, items=[1,2], level=3, name=x, time=1.5, win=True}"}));
  // The boxes made for the values, in the order of the JSON text: level, win, time, items, big.
  // Maps and strings are left out, so "name" doesn't show. 9000000000 is above the int limit of
  // 2147483647 and is therefore boxed as a Double, like 1.5.
  std::vector<std::string> boxes;
  for (const auto& c : device.Calls())
    if (c.method == "<init>" && c.target != "java.util.HashMap" && c.target != "java.lang.String")
      boxes.push_back(c.target);
  EXPECT_EQ(boxes, (Names{"java.lang.Integer", "java.lang.Boolean", "java.lang.Double",
                          "org.json.JSONArray", "java.lang.Double"}));
}

// What the device answers, and whether the platform's identifier must be used in its place. An
// answer of spaces alone falls back, while " abc-123 " is kept with its spaces trimmed.
struct DeviceIdCase {
  const char* answer;
  bool fallsBack;
};

class DeviceIdTest : public NativeFixture, public ::testing::WithParamInterface<DeviceIdCase> {};

TEST_P(DeviceIdTest, FallsBackToThePlatformIdentifierAndIsSaved) {
  // Both ids are set before the host starts, so nothing that runs at startup can see other values.
  engine::Platform::Of(world).deviceUniqueIdentifier = "platform-id";
  device.deviceId = GetParam().answer;
  NativeModule& native = Started();
  const std::string id = native.GetDeviceID();
  EXPECT_EQ(id, GetParam().fallsBack ? "platform-id" : "abc-123");
  EXPECT_EQ(QPlugin::Security::PlayerPrefsAES::GetString(GameClient::Defines::SettingUDID), id);
  // The cached id: asked of the Android side once.
  native.GetDeviceID();
  size_t asked = 0;
  // The comparison adds 1 for a match and 0 otherwise. Started() may already have asked for the
  // id, so the whole run is counted and not just the calls made here.
  for (const auto& f : device.FunctionNames()) asked += f == "getDeviceID";
  EXPECT_EQ(asked, 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeviceIdTest,
                         ::testing::Values(DeviceIdCase{"", true}, DeviceIdCase{"   ", true},
                                           DeviceIdCase{"00000000-0000-0000-0000-000000000000",
                                                        true},
                                           DeviceIdCase{" abc-123 ", false}));

TEST(NativeDeviceId, ALaterRunReusesTheSavedIdWithoutAsking) {
  const std::string folder = ::testing::TempDir() + "/tristack-client-udid";
  // Both runs below share this folder. It is emptied first, so an id saved by an earlier test run
  // can't be picked up.
  std::filesystem::remove_all(folder);
  std::string first;
  {
    // The block ends the first run completely, world and device included, before the second opens
    // the same folder. What passes between them is what Quit wrote to disk.
    engine::testing::World world{{.dataDir = folder}};
    GameClient::DesktopDevice device{world};
    device.deviceId = "00000000-0000-0000-0000-000000000000";
    auto* host = Client::Create();
    host->Init();
    ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
    first = host->Native->GetDeviceID();
    host->Destroy();
    world.Quit();  // writes the settings
  }
  {
    engine::testing::World world{{.dataDir = folder}};
    GameClient::DesktopDevice device{world};
    // A different answer from the device, so getting `first` back shows that the saved id won.
    device.deviceId = "another";
    auto* host = Client::Create();
    host->Init();
    ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
    EXPECT_EQ(host->Native->GetDeviceID(), first);
    for (const auto& f : device.FunctionNames()) EXPECT_NE(f, "getDeviceID");
    host->Destroy();
    world.Step();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(NativeFixture, AFunctionTheOtherSideDoesNotNameIsAnError) {
  NativeModule& native = Started();
  // Set after startup, so the calls the host makes while starting aren't affected.
  device.missingFunctions = {"review"};
  try {
    native.Review();
    FAIL() << "expected an error";
  } catch (const GameClient::Bridge::JavaError& e) {
    EXPECT_STREQ(e.what(), "NativeFunc review not found");
  }
}

}  // namespace
}  // namespace clienttest
