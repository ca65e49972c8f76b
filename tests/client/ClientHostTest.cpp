// The client host's start-up, pause relay, restart and shutdown, read back from the desktop
// device's record; modules that answer late, twice or never.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "client/EventModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/base/Log.h"
#include "engine/json/JToken.h"
#include "game/GameEvents.h"

namespace clienttest {
namespace {

using GameClient::Client;
using QPlugin::Data::Json::JObject;
using Names = std::vector<std::string>;

// The calls of the purchase module's Ready (the game centre's requests read the package
// type; the product types follow once the list is answered): left out where a test follows
// the start-up order of the others.
Names WithoutPurchases(Names names) {
  std::erase_if(names,
                [](const std::string& n) { return n == "getPkgType" || n == "updatePrice"; });
  return names;
}

TEST_F(ClientFixture, StartsTheEightModulesInOrderThenEveryReady) {
  bool insideCallback = false, initedInside = true;
  Names seenByCallback;
  EXPECT_FALSE(Client::IsInited());
  Client* host = StartHost([&] {
    insideCallback = true;
    initedInside = Client::IsInited();
    seenByCallback = device.FunctionNames();
  });
  EXPECT_FALSE(Client::IsInited());  // waiting for the Android side's "init" answer
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  ASSERT_TRUE(insideCallback);
  EXPECT_FALSE(initedInside);

  std::vector<std::string> names;
  for (auto* m : host->Modules()) names.push_back(m->Name());
  EXPECT_EQ(names, (Names{"NativeModule", "EventModule", "AdsModule", "AnalytcsModule",
                          "LoginModule", "IAPModule", "NotificationModule", "WordFilterModule"}));
  // The bridge is found through the activity, then the functions in start-up order; the ads
  // module asks for "initAds" only after every Ready and the caller's callback; the analytics
  // module asks for the device id (the game centre's account).
  EXPECT_EQ(WithoutPurchases(device.FunctionNames()),
            (Names{"setCallback", "init", "getDeviceID", "cleanNotification", "initAds"}));
  EXPECT_EQ(WithoutPurchases(seenByCallback),
            (Names{"setCallback", "init", "getDeviceID", "cleanNotification"}));
  // Every Ready ran: the purchase module tells the device its product types.
  EXPECT_TRUE(world.RunUntil([&] { return LastCall("updatePrice") != nullptr; }));
  const auto calls = device.Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].target, "com.tristack.game.AppActivity");
  EXPECT_EQ(calls[0].method, "loadAll");
  EXPECT_EQ(calls[1].method, "getV");
  EXPECT_EQ(calls[1].args, (Names{"2"}));
  EXPECT_TRUE(world.log().Contains("客户端开始初始化"));
  EXPECT_TRUE(world.log().Contains("客户端初始化结束"));
  // Ready of the word filter loaded its list.
  world.RunUntil([&] { return host->WordFilter->FilterWords().has_value(); });
  EXPECT_TRUE(host->WordFilter->FilterWords().has_value());
}

TEST_F(ClientFixture, InitAnswerFillsTheNativeLayerAndTheLoginData) {
  device.initConfig = JObject::Parse(R"({"SupportIAP": true, "TypeName": "google"})");
  device.loginData = JObject::Parse(R"({"UserID": "u1"})");
  Client* host = StartHost();
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  EXPECT_TRUE(host->Config->SupportIAP);
  EXPECT_EQ(host->Config->TypeName, "google");
  ASSERT_TRUE(host->Login->LoginData);
  EXPECT_EQ(host->Login->LoginData->At("UserID")->OptString(""), "u1");
  // A push of the Android side goes to the highest layer.
  device.SendEvent("Config.Update", R"({"TypeName": "base"})");
  world.RunUntilIdle();
  EXPECT_EQ(host->Config->TypeName, "base");
  EXPECT_EQ(host->Config->NativeConfig->At("TypeName")->OptString(""), "google");
}

TEST_F(ClientFixture, AModuleThatNeverAnswersIsNamedAndItsLateAnswerStillFinishes) {
  device.answerInit = false;
  bool done = false;
  StartHost([&] { done = true; });
  world.RunUntilIdle();
  EXPECT_FALSE(done);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning,
                                   "[Client] NativeModule has not called back after 5 s"));
  // Later modules were never started.
  EXPECT_EQ(device.FunctionNames(), (Names{"setCallback", "init"}));
  // The late answer continues the start where it stopped.
  device.Answer(1, "{}");
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  EXPECT_TRUE(done);
  EXPECT_EQ(WithoutPurchases(FunctionsFrom("cleanNotification")),
            (Names{"cleanNotification", "initAds"}));
}

TEST_F(ClientFixture, AnInitAnswerSentTwiceStartsTheRestOnce) {
  device.answerInit = false;
  int done = 0;
  StartHost([&] { ++done; });
  device.Answer(1, "{}");
  device.Answer(1, "{}");
  world.RunUntilIdle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(WithoutPurchases(FunctionsFrom("cleanNotification")),
            (Names{"cleanNotification", "initAds"}));
  EXPECT_FALSE(world.log().Contains("has not called back"));
}

// A host whose extra module answers as a test tells it to.
class ScriptedModule : public GameClient::BaseModule {
 public:
  enum class Mode { Twice, Later, Never };
  explicit ScriptedModule(Mode m = Mode::Twice) : mode(m) {}
  void Init(std::function<void()> cb) override {
    ++inits;
    if (mode == Mode::Twice) {
      cb();
      cb();
    } else if (mode == Mode::Later) {
      pending = cb;
    }
  }
  void Ready() override { ++readies; }
  const char* Name() const override { return "ScriptedModule"; }
  Mode mode;
  int inits = 0, readies = 0;
  std::function<void()> pending;
};

class RecordingModule : public GameClient::BaseModule {
 public:
  void Init(std::function<void()> cb) override {
    log->push_back(std::string("init ") + name);
    cb();
  }
  void Ready() override { log->push_back(std::string("ready ") + name); }
  const char* Name() const override { return name; }
  std::vector<std::string>* log = nullptr;
  const char* name = "";
};

class ScriptedHost : public Client {
 public:
  ScriptedModule* first = nullptr;
  ScriptedModule* second = nullptr;
  RecordingModule* tail = nullptr;
  ScriptedModule::Mode firstMode = ScriptedModule::Mode::Twice;

 protected:
  void AddModules() override {
    AddModule(Event);
    AddModule(first);
    first->mode = firstMode;
    AddModule(second);
    second->mode = ScriptedModule::Mode::Later;
    AddModule(tail);
  }
};

TEST_F(ClientFixture, AModuleThatCallsBackTwiceStartsTheNextOnce) {
  engine::Object* go = world.CreateObject("Client");
  auto* host = go->AddComponent<ScriptedHost>();
  host->Init();
  std::vector<std::string> log;
  ASSERT_NE(host->second, nullptr);
  EXPECT_EQ(host->first->inits, 1);
  EXPECT_EQ(host->second->inits, 1);
  host->tail->log = &log;
  host->tail->name = "tail";
  ASSERT_TRUE(host->second->pending);
  host->second->pending();  // the later answer
  host->second->pending();  // and a repeat of it
  EXPECT_EQ(log, (std::vector<std::string>{"init tail", "ready tail"}));
  EXPECT_EQ(host->first->readies, 1);
  EXPECT_EQ(host->second->readies, 1);
  EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientFixture, PauseSchedulesDailyNotificationsOnlyOnceStarted) {
  device.answerInit = false;
  Client* host = StartHost();
  world.Step();
  world.SetPaused(true);
  world.SetPaused(false);
  EXPECT_EQ(device.FunctionNames(), (Names{"setCallback", "init"}));

  device.Answer(1, "{}");
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  auto info = std::make_shared<GameClient::NotificationInfo>();
  info->Title = "Tiles";
  info->Message = "Your daily spin is ready";
  info->Time.Hour = 20;
  host->Notification->AddRepeat(info);
  device.ClearCalls();
  world.SetPaused(true);
  ASSERT_EQ(device.Notifications().size(), 1u);
  EXPECT_TRUE(device.Notifications()[0].repeatDay);
  EXPECT_EQ(device.Notifications()[0].title, "Tiles");
  world.SetPaused(false);
  EXPECT_EQ(device.FunctionNames(), (Names{"localNotification", "cleanNotification"}));
  EXPECT_TRUE(device.Notifications().empty());
}

TEST_F(ClientFixture, DestroyedHostIsGoneAndEventsAreDroppedAgain) {
  Client* host = StartHost();
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  EXPECT_EQ(UI::GameEvent::Bus(), host->Event);
  host->Destroy();
  EXPECT_EQ(Client::Ins(), nullptr);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_EQ(UI::GameEvent::Bus(), nullptr);
  EXPECT_EQ(
      UI::EventManager::Revive.Register([](const UI::GameEvent&, const UI::GameEventArgs&) {}), 0);
}

TEST_F(ClientFixture, RestartGameClearsEveryRootAndTheHostThenLoadsMenu) {
  Client* host = StartHost();
  ASSERT_TRUE(world.RunUntil([] { return Client::IsInited(); }));
  engine::Ref<engine::Object> board(world.CreateObject("Board"));
  engine::Object* kept = world.CreateObject("Kept");
  world.KeepAcrossLoads(kept);
  engine::Ref<engine::Object> keptRef(kept);
  host->RestartGame();
  EXPECT_FALSE(board);
  EXPECT_FALSE(keptRef);
  EXPECT_EQ(Client::Ins(), nullptr);
  // No "Menu" scene ships in this build's test resources: the load is refused and logged.
  EXPECT_TRUE(world.log().Contains("Menu"));
}

}  // namespace
}  // namespace clienttest
