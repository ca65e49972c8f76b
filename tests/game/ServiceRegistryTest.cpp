// The service registry: creation order with the higher layers' factories, the savable list,
// saves on pause and quit, the single timed save, and saved state across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/ItemType.h"
#include "game/Services.h"

namespace gametest {
namespace {

using UI::Services;
using UI::ServiceSlot;

// Fake services write each load and save as a line of text, so the tests can check creation order
// and save times by comparing strings. The registry makes the fakes through factories, so they
// reach the running fixture's log through this pointer. The registry's state is static and
// outlives a test, which is why the fixture resets it on the way in and on the way out. A test
// world then drives the saves by pausing, quitting or stepping time.
std::vector<std::string>* gLog = nullptr;

// Without a fixture the pointer is null and the line is dropped.
void Note(const std::string& line) {
  if (gLog) gLog->push_back(line);
}

// It has no Save, so it is loaded like the others but must stay out of the savable list. Spin is
// made last, so "sees Spin" must not turn up in the log.
class LoadOnly : public UI::IOnlyLoadService {
 public:
  explicit LoadOnly(std::string n) : name(std::move(n)) {}
  void Load() override {
    // A service's Load sees those made before it, not those after.
    Note("load " + name + (Services::Service(ServiceSlot::Spin) ? " sees Spin" : ""));
  }
  std::string name;
};

// Ad is made first, so both services of this type are expected to log "sees Ad".
class Savable : public UI::IService {
 public:
  explicit Savable(std::string n) : name(std::move(n)) {}
  void Load() override {
    Note("load " + name + (Services::Service(ServiceSlot::Ad) ? " sees Ad" : ""));
  }
  void Save() override { Note("save " + name); }
  std::string name;
};

class ServiceRegistry : public ::testing::Test {
 protected:
  ServiceRegistry() {
    gLog = &log;
    // Services left by an earlier test are dropped first, so that the next load makes new ones
    // from the factories below.
    Services::Reset();
    Services::UseFactory(ServiceSlot::Ad, [] { return std::make_unique<LoadOnly>("Ad"); });
    Services::UseFactory(ServiceSlot::Today, [] { return std::make_unique<Savable>("Today"); });
    Services::UseFactory(ServiceSlot::Sign, [] { return std::make_unique<LoadOnly>("Sign"); });
    Services::UseFactory(ServiceSlot::Spin, [] { return std::make_unique<Savable>("Spin"); });
  }
  ~ServiceRegistry() override {
    // The services go while the log is still reachable, then an empty factory clears each slot for
    // later tests, and the pointer is cleared last.
    Services::Reset();
    for (ServiceSlot s :
         {ServiceSlot::Ad, ServiceSlot::Today, ServiceSlot::Sign, ServiceSlot::Spin})
      Services::UseFactory(s, {});
    gLog = nullptr;
  }
  // The saves noted since the last call.
  std::vector<std::string> Saves() {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind("save ", 0) == 0) out.push_back(l);
    // The whole log is emptied, load lines included, so each call reports only what came after the
    // previous one.
    log.clear();
    return out;
  }

  std::vector<std::string> log;
};

TEST_F(ServiceRegistry, MakesAndLoadsEachServiceOnceInOrder) {
  engine::testing::World world;
  Services::LoadServices();
  // The second call must add no line to the log.
  Services::LoadServices();
  EXPECT_EQ(log, (std::vector<std::string>{"load Ad", "load Today sees Ad", "load Sign",
                                           "load Spin sees Ad"}));
  // Levels and Common were made between Today and Sign: Common sized its stars by Levels.
  EXPECT_EQ(Services::Levels().TotalLevel, 120);
  EXPECT_EQ(Services::Common().LeveInfos().size(), 120u);
  // The three are Today, Common and Spin in creation order, which puts Spin at index 2.
  ASSERT_EQ(Services::ServiceList().size(), 3u);
  EXPECT_EQ(Services::Get<Savable>(ServiceSlot::Today), Services::ServiceList()[0]);
  EXPECT_EQ(Services::Get<Savable>(ServiceSlot::Spin), Services::ServiceList()[2]);
  EXPECT_EQ(Services::Get<Savable>(ServiceSlot::Ad), nullptr);  // another type
  ASSERT_NE(world.Find("Services[auto]"), nullptr);
}

TEST_F(ServiceRegistry, ASlotWithoutAFactoryStaysEmpty) {
  engine::testing::World world;
  // An empty factory takes back the one the fixture set. Levels needs none from the test and is
  // made all the same.
  Services::UseFactory(ServiceSlot::Sign, {});
  Services::LoadServices();
  EXPECT_EQ(Services::Service(ServiceSlot::Sign), nullptr);
  EXPECT_NE(Services::Service(ServiceSlot::Levels), nullptr);
}

TEST_F(ServiceRegistry, PauseAndQuitSaveTheSavableOnesInOrderResumeSavesNothing) {
  engine::testing::World world;
  Services::LoadServices();
  log.clear();
  world.SetPaused(true);
  EXPECT_EQ(Saves(), (std::vector<std::string>{"save Today", "save Spin"}));  // Common between
  world.SetPaused(false);
  EXPECT_TRUE(Saves().empty());
  world.Quit();
  EXPECT_EQ(Saves(), (std::vector<std::string>{"save Today", "save Spin"}));
}

TEST_F(ServiceRegistry, ExactlyOneTimedSaveSixtySecondsOfGameTimeAfterCreation) {
  // At half a second a frame, 60 s is 120 frames: 118 frames stop at 59 s and four more reach 61
  // s.
  engine::testing::World world{{.frameSeconds = 0.5}};
  Services::LoadServices();
  log.clear();
  world.Steps(118);  // 59 s
  EXPECT_TRUE(Saves().empty());
  world.Steps(4);
  // Only the two fakes write to the log, so one round of saves gives two lines.
  EXPECT_EQ(Saves().size(), 2u);
  // Another 200 s would show a timer that repeated each minute.
  world.Steps(400);
  EXPECT_TRUE(Saves().empty());
}

TEST_F(ServiceRegistry, SavedStateSurvivesARestartOfTheWorld) {
  const std::string folder = ::testing::TempDir() + "/tristack-registry";
  // Coins saved by an earlier run would add to the 50 expected below.
  std::filesystem::remove_all(folder);
  {
    engine::testing::World world{{.dataDir = folder}};
    Services::Common().ChangeItemAmount(ItemType::Coin, 50);
    world.SetPaused(true);  // saves, and the settings are written
  }
  // Dropping the services from memory means the 50 coins can only come from the folder.
  Services::Reset();
  {
    engine::testing::World world{{.dataDir = folder}};
    EXPECT_EQ(Services::Common().GetItemAmount(ItemType::Coin), 50);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gametest
