// The client configuration: the shipped resource, the three layers and their indexer, the
// recomputed fields and OnChange.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ClientFixture.h"
#include "backend/gamecenter/QGameCenter.h"
#include "client/ClientConfig.h"
#include "engine/json/JToken.h"
#include "foundation/security/DESUtil.h"

namespace clienttest {
namespace {

using GameClient::ClientConfig;
using QPlugin::Data::Json::JObject;

TEST_F(ClientFixture, TheShippedResourceIsEncipheredJsonWithTheFirstSixFields) {
  auto config = ClientConfig::Load();
  EXPECT_EQ(config->Version, "1.0.0");
  EXPECT_EQ(config->VersionCode, 1);
  EXPECT_FALSE(config->TVMode);
  EXPECT_EQ(config->QGameAppID, "tristack");
  // Version and VersionCode have values here, yet ToJson leaves them out. Comparing the text also
  // fixes the order of the keys.
  EXPECT_EQ(config->ToJson()->ToString(),
            R"({"TVMode":false,"Log":false,"ShowFPS":false,"QGameAppID":"tristack"})");
  // A missing or undecipherable resource would have logged a line, so silence shows that the
  // values came from the resource.
  EXPECT_FALSE(world.log().Contains("ClientConfig"));
}

// A resources folder of the test's own, holding `text` as "ClientConfig" (none: no file).
class ConfigResource : public ::testing::Test {
 protected:
  std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "tristack-clientconfig";
  // The folder name is the same for each test and run, so it has to be emptied before use.
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The file is called "ClientConfig.txt", while the resource is asked for without its extension.
  // The temporary stream closes at the end of the statement, so the text is on disk before a world
  // is built.
  void Write(const std::string& text) { std::ofstream(folder / "ClientConfig.txt") << text; }
};

// Each case builds its world after the folder has its new content and drops it at the end of the
// scope, so that one world exists at a time.
TEST_F(ConfigResource, AMissingOrUndecipherableResourceGivesTheDefaultsAndALogLine) {
  {
    engine::testing::World world{{.resourcesDir = folder.string()}};
    auto config = ClientConfig::Load();
    // An empty string, and not an absent value: a loaded configuration always sets Version, unlike
    // one built with the plain constructor.
    EXPECT_EQ(config->Version, "");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "no \"ClientConfig\" resource"));
  }
  Write("plain text, not a cipher");
  {
    engine::testing::World world{{.resourcesDir = folder.string()}};
    auto config = ClientConfig::Load();
    EXPECT_FALSE(config->TVMode);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "can't be deciphered"));
  }
  // The counterpart of the two cases above: with the right cipher the same folder and name work,
  // so those failed because of their content.
  Write(QPlugin::Security::DESUtil::DefaultEncrypt(R"({"TVMode": true})"));
  {
    engine::testing::World world{{.resourcesDir = folder.string()}};
    EXPECT_TRUE(ClientConfig::Load()->TVMode);
  }
}

TEST(ClientConfig, ReadsDecipheredTextAndFallsBackToAnEmptyObject) {
  // "Log" is given as the string "true" and still counts as true; Version is absent and becomes
  // the empty string.
  auto fromText = ClientConfig::FromText(R"({"TVMode": true, "Log": "true", "VersionCode": 7})");
  EXPECT_TRUE(fromText->TVMode);
  EXPECT_TRUE(fromText->Log);
  EXPECT_EQ(fromText->VersionCode, 7);
  EXPECT_EQ(fromText->Version, "");
  auto broken = ClientConfig::FromText("not json");
  EXPECT_FALSE(broken->TVMode);
  EXPECT_EQ(broken->QGameAppID, "");
}

TEST(ClientConfig, WithoutLayerDataEveryFieldKeepsItsInitialValue) {
  ClientConfig c;
  // An empty layer still runs the recomputation, so this shows that absent keys don't overwrite
  // the initial values.
  c.UpdateNativeConfig(std::make_shared<JObject>());
  EXPECT_FALSE(c.Version.has_value());
  EXPECT_EQ(c.TypeName, "test");
  EXPECT_EQ(c.RemoveAdsTime, 300);
  EXPECT_EQ(c.InterIntervalAfterGame, 3);
  EXPECT_EQ(c.InterPauseCD, 300);
  EXPECT_TRUE(c.SupportFeedback);
  EXPECT_TRUE(c.SupportUserCenter);
  EXPECT_TRUE(c.SupportShare);
  EXPECT_FALSE(c.SupportIAP);
  EXPECT_EQ(c.AdHideTime, nullptr);
}

// The third layer is asked first, then the server's, then the native one. The result is never a
// null pointer, so callers can test IsNone() directly.
TEST(ClientConfig, TheIndexerFallsThroughNullsAndAbsentKeys) {
  ClientConfig c;
  c.UpdateNativeConfig(JObject::Parse(R"({"K": "native", "N": 1})"));
  c.UpdateServerConfig(JObject::Parse(R"({"K": "server", "S": null})"));
  c.UpdateThirdConfig(JObject::Parse(R"({"K": null})"));
  EXPECT_EQ(c["K"]->OptString(""), "server");  // JSON null in the highest layer falls through
  EXPECT_EQ(c["N"]->OptInt(0), 1);
  EXPECT_TRUE(c["S"]->IsNone());  // null on the server, absent below: the native layer's none
  EXPECT_TRUE(c["Missing"]->IsNone());
  c.UpdateThirdConfig(JObject::Parse(R"({"K": "third"})"));
  EXPECT_EQ(c["K"]->OptString(""), "third");
}

TEST(ClientConfig, LayersMergeDeeplyAndMistypedValuesLeaveTheField) {
  ClientConfig c;
  c.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": {"a": "1.99"}, "RemoveAdsTime": 60})"));
  // The second update is merged into the layer instead of replacing it: "a" survives beside "b",
  // and RemoveAdsTime is still 60.
  c.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": {"b": "2.99"}})"));
  EXPECT_EQ(c["IAPPrice"]->ToString(), R"({"a":"1.99","b":"2.99"})");
  EXPECT_EQ(c.RemoveAdsTime, 60);
  // "soon" is not a number, so the field keeps 60, while the valid SupportIAP in the same update
  // is applied.
  c.UpdateServerConfig(JObject::Parse(R"({"RemoveAdsTime": "soon", "SupportIAP": true})"));
  EXPECT_EQ(c.RemoveAdsTime, 60);
  EXPECT_TRUE(c.SupportIAP);
}

TEST(ClientConfig, AdHideTimeBecomesNullWhenNoLayerHasItOthersKeepTheirValue) {
  ClientConfig c;
  c.UpdateThirdConfig(JObject::Parse(R"({"AdHideTime": [1, 2], "share_url": "https://x"})"));
  ASSERT_NE(c.AdHideTime, nullptr);
  EXPECT_EQ(c.AdHideTime->Count(), 2);
  // Since updates merge, an empty object alone would leave the old AdHideTime in the layer; the
  // layer has to be cleared first.
  c.ThirdConfig->Clear();
  c.UpdateThirdConfig(std::make_shared<JObject>());
  EXPECT_EQ(c.AdHideTime, nullptr);
  // ShareURL is read from the key "share_url" and keeps its last value when the key disappears,
  // unlike AdHideTime.
  EXPECT_EQ(c.ShareURL, "https://x");
}

TEST(ClientConfig, EveryUpdateRaisesOnChangeEvenWithNull) {
  ClientConfig c;
  int changes = 0;
  int id = c.OnChange.AddListener([&] { ++changes; });
  // Null adds nothing to the layer but is accepted, and listeners are still told.
  c.UpdateNativeConfig(nullptr);
  c.UpdateServerConfig(JObject::Parse(R"({"SupportPay": true})"));
  c.UpdateThirdConfig(nullptr);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(c.SupportPay);
  c.OnChange.RemoveListener(id);
  c.UpdateThirdConfig(nullptr);
  // The count stays at 3, so the id returned by AddListener is enough to end the subscription.
  EXPECT_EQ(changes, 3);
}

TEST(ClientConfig, TheGameCentreConfigurationIsTheServerLayer) {
  auto config = ClientConfig::FromText("{}");
  // The configuration subscribes to this event when it is created, so raising it is all that is
  // needed to fill the server layer.
  QPlugin::QGameCenter::QGameCenter::OnConfigInited.Invoke(
      JObject::Parse(R"({"SupportMoreGame": true, "InterPauseCD": 120})"));
  EXPECT_TRUE(config->SupportMoreGame);
  EXPECT_EQ(config->InterPauseCD, 120);
  EXPECT_EQ(config->ServerConfig->At("InterPauseCD")->OptInt(0), 120);
  // The addresses come from the game centre itself and not from the JSON passed with the event.
  EXPECT_EQ(config->CheckUpdateURL, QPlugin::QGameCenter::QGameCenter::CheckUpdateURL());
  ASSERT_TRUE(config->FeedbackURL.has_value());
  EXPECT_NE(config->FeedbackURL->find("/feedback"), std::string::npos);
  // The event outlives the configuration, so destroying the object has to end its subscription;
  // the call that follows would otherwise reach a dead object.
  config.reset();  // a config gone no longer listens
  QPlugin::QGameCenter::QGameCenter::OnConfigInited.Invoke(JObject::Parse("{}"));
}

}  // namespace
}  // namespace clienttest
