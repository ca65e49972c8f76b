// A game-centre client against the loopback service, as the analytics module drives it at
// start-up: a data folder that survives restarts, a device clock that follows the test
// World's injected clock (plus any gap a test puts between two runs), and the application
// values of a test build.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/gamecenter/QGameCenter.h"
#include "engine/io/EngineIo.h"
#include "engine/testing/World.h"
#include "tests/backend/support/GameCenterServer.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/support/ReadFile.h"

namespace backend::testing {

// The application's values as the client asks for them. Only `appId` can be changed by a test; the
// others are fixed, so two runs look like the same device and package.
class TestGameConfig : public QPlugin::QGameCenter::QGameConfig {
 public:
  std::string appId = "app-1";
  std::string AppID() const override { return appId; }
  std::string UDID() const override { return "device-1"; }
  std::string PkgType() const override { return "gp"; }
  std::string PkgVersion() const override { return "12.-1"; }
  QPlugin::Data::Json::JObjectPtr DeviceInfo() const override {
    return QPlugin::Data::Json::JObject::Parse(R"({"os":"linux"})");
  }
};

class GameCenterTest : public ::testing::Test {
 protected:
  using QGameCenter = QPlugin::QGameCenter::QGameCenter;
  // Device time in milliseconds when the World's clock reads 0 and no restart has added an offset.
  static constexpr std::int64_t kStartMillis = 1'800'000'000'000;

  void SetUp() override {
    QGameCenter::ResetProcessState();
    QGameCenter::SetBaseURL(server.Origin());
    // The clock is shared by the whole process and refers to this fixture. It may be asked while
    // no World exists, during a restart for example, and then counts 0 s of running time.
    QGameCenter::SetClock([this] {
      double real = world ? world->time().realtimeSinceStartup : 0;
      return kStartMillis + offsetMillis + static_cast<std::int64_t>(real * 1000);
    });
    // The process id keeps parallel test processes apart and the counter keeps the tests of one
    // process apart. Removing the folder first clears what an earlier process with the same id may
    // have left.
    data = std::filesystem::temp_directory_path() /
           ("tristack-gc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    NewWorld();
  }
  // The World goes first, while the clock and the data folder it may use still exist. The clock is
  // then replaced, because it refers to this fixture, which is about to be destroyed.
  void TearDown() override {
    world.reset();
    QGameCenter::ResetProcessState();
    QGameCenter::SetClock({});
    std::filesystem::remove_all(data);
  }

  // The new World is built before the assignment releases an old one, so callers that replace a
  // World reset the pointer first.
  void NewWorld() {
    world = std::make_unique<engine::testing::World>(
        engine::testing::Options{.dataDir = data.string()});
  }
  // Ends this run and starts the next process `gapSeconds` of device time later (no Init).
  void Restart(double gapSeconds) {
    // The finished run's time must be read before its World is gone. After 5 s of running and a
    // gap of 60 s the offset grows by 65000, so device time goes on from there although the new
    // World's clock starts at 0 again.
    offsetMillis +=
        static_cast<std::int64_t>((world->time().realtimeSinceStartup + gapSeconds) * 1000);
    world.reset();
    QGameCenter::ResetProcessState();
    NewWorld();
  }
  // Kept out of SetUp and Restart so that a test can script answers, write files or change the
  // config first.
  void Init() { QGameCenter::Init(config); }
  std::int64_t Now() const { return QGameCenter::nowTime(); }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 4000, double frame = 1.0 / 60) {
    return backend::testing::StepUntil(*world, done, maxFrames, frame);
  }
  // Counts the uploads that reached the service, including those answered with an error or found
  // to have problems.
  size_t Uploads() const { return server.CallsTo("/api/report/upload").size(); }
  // The entries of every numbered log file, oldest file first.
  std::vector<QPlugin::Data::Json::JObjectPtr> LoggedEntries() const {
    std::vector<QPlugin::Data::Json::JObjectPtr> out;
    std::vector<std::int64_t> numbers;
    // The iterator throws if the folder does not exist, so something must have been logged before
    // this is called.
    for (auto& e : std::filesystem::directory_iterator(data / "qgame/event")) {
      std::string name = e.path().filename().string();
      if (name.find_first_not_of("-0123456789") == std::string::npos)
        numbers.push_back(std::stoll(name));
    }
    // Sorting as numbers matters: as text, "10" would come before "9".
    std::sort(numbers.begin(), numbers.end());
    for (auto n : numbers) {
      auto entries =
          QPlugin::Data::Json::JArray::OptParse(ReadFile("qgame/event/" + std::to_string(n)));
      for (auto& t : *entries) out.push_back(t->AsObject());
    }
    return out;
  }
  std::string ReadFile(const std::string& relative) const {
    return ::tests::ReadFileOrEmpty(data / relative);
  }
  // The stream does not create folders, so they are made first. It is a temporary and closes at
  // the end of its statement, so the text is written out when this returns.
  void WriteFile(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((data / relative).parent_path());
    std::ofstream(data / relative, std::ios::binary) << text;
  }
  static std::vector<std::string> Types(const QPlugin::Data::Json::JTokenPtr& logs) {
    std::vector<std::string> out;
    auto entries = logs->AsArray();
    for (auto& e : *entries) out.push_back(e->At("type")->AsString());
    return out;
  }

  GameCenterServer server;
  std::shared_ptr<TestGameConfig> config = std::make_shared<TestGameConfig>();
  std::filesystem::path data;
  std::int64_t offsetMillis = 0;
  std::unique_ptr<engine::testing::World> world;
  // Each test gets a new fixture object, so the counter has to be static to go on from one test to
  // the next.
  static inline int counter = 0;
};

}  // namespace backend::testing
