// The analytics module: each event reaches the device's event reporting with its values
// converted, and its start-up starts the game-centre client against the loopback service with
// the device id as account and "<version code>.-1" as package version. A restart of the game
// leaves the game centre's upload in flight and the services' saves working.
#include <gtest/gtest.h>

#include "backend/gamecenter/QGameCenter.h"
#include "client/AnalytcsModule.h"
#include "client/NativeModule.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "tests/backend/support/GameCenterServer.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/client/ClientFixture.h"

namespace {

using GameClient::StatEvent;
using QPlugin::QGameCenter::QGameCenter;
using namespace QPlugin::Data::Json;

class AnalyticsTest : public clienttest::ClientFixture {
 protected:
  AnalyticsTest() {
    QGameCenter::ResetProcessState();
    QGameCenter::SetBaseURL(server.Origin());
  }
  ~AnalyticsTest() override { QGameCenter::ResetProcessState(); }
  std::vector<std::vector<std::string>> Reports() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : device.Calls())
      if (c.method == "reportEvent") out.push_back(c.args);
    return out;
  }
  backend::testing::GameCenterServer server;
};

TEST_F(AnalyticsTest, EventsReachTheDeviceUnderTheirOwnIdsWithConvertedValues) {
  StatEvent::Level_Start.Trigger(StatEvent::Level(10));  // before the host: dropped
  StartHost();
  ASSERT_TRUE(backend::testing::StepUntil(world, [] { return GameClient::Client::IsInited(); }));
  device.ClearCalls();

  StatEvent::Level_Start.Trigger(StatEvent::Level(10));
  StatEvent::Level_Start_10.Trigger(StatEvent::Level(10));
  auto mixed = MakeToken<JObject>();
  mixed->Set("flag", true);
  mixed->Set("count", 3);
  mixed->Set("name", std::string("x"));
  StatEvent::Level_Success.Trigger(mixed);
  StatEvent::NewPlayerGuide.Trigger();
  world.Step();

  auto reports = Reports();
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0], (std::vector<std::string>{"Level_Start", "{LV10=1}"}));
  EXPECT_EQ(reports[1], (std::vector<std::string>{"Level_Start_10", "{LV10=1}"}));
  EXPECT_EQ(reports[2],
            (std::vector<std::string>{"Level_Success", "{count=3, flag=True, name=x}"}));
  EXPECT_EQ(reports[3][0], "NewPlayerGuide");
}

TEST_F(AnalyticsTest, StartUpStartsTheGameCentreWithTheDeviceAccount) {
  StartHost();
  ASSERT_TRUE(backend::testing::StepUntil(world, [] { return GameClient::Client::IsInited(); }));
  const std::string udid = GameClient::Client::Ins()->Native->GetDeviceID();
  EXPECT_EQ(QGameCenter::CurUid(), udid);
  ASSERT_TRUE(QGameCenter::AppConfig());
  EXPECT_EQ(QGameCenter::AppConfig()->UDID(), udid);
  EXPECT_EQ(QGameCenter::AppConfig()->PkgVersion(),
            std::to_string(GameClient::Client::Ins()->Config->VersionCode) + ".-1");
  // The session's first upload reaches the service with the device's id.
  ASSERT_TRUE(backend::testing::StepUntil(
      world, [&] { return !server.CallsTo("/api/report/upload").empty(); }));
  auto upload = server.CallsTo("/api/report/upload").front();
  EXPECT_TRUE(upload.problems.empty());
  EXPECT_NE(upload.text.find(udid), std::string::npos) << upload.text;
}

// A savable service that counts its saves.
class CountingService : public UI::IService {
 public:
  explicit CountingService(int& saves) : saves_(saves) {}
  void Load() override {}
  void Save() override { ++saves_; }

 private:
  int& saves_;
};

TEST_F(AnalyticsTest, ARestartKeepsTheUploadInFlightAndTheSavesOfTheServices) {
  int saves = 0;
  UI::Services::Reset();
  UI::Services::UseFactory(UI::ServiceSlot::Sign,
                           [&saves] { return std::make_unique<CountingService>(saves); });
  UI::Services::LoadServices();
  server.Script("/api/report/upload",
                backend::testing::Answer::Payload("{}").Slow(0.3));  // answered after the restart
  GameClient::Client* host = StartHost();
  ASSERT_TRUE(backend::testing::StepUntil(world, [&] {
    return GameClient::Client::IsInited() && QGameCenter::isSendingLog() &&
           !server.CallsTo("/api/report/upload").empty();
  }));

  host->RestartGame();
  world.Step();
  EXPECT_NE(world.Find("HttpManager(Auto)"), nullptr);
  EXPECT_NE(world.Find("Services[auto]"), nullptr);
  // The upload's reply still reaches the game centre, which may send again.
  EXPECT_TRUE(backend::testing::StepUntil(world, [] { return !QGameCenter::isSendingLog(); }));
  world.SetPaused(true);
  world.SetPaused(false);
  EXPECT_EQ(saves, 1);

  UI::Services::Reset();
  UI::Services::UseFactory(UI::ServiceSlot::Sign, {});
}

}  // namespace
