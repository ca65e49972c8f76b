/*
 * Checks how the one instance slot of a component type fills and empties. Adding a component
 * points Ins() at it, even when an older one still exists. Destroying a component empties the slot
 * only if the slot still holds that component, and tearing down a world or failing in Awake must
 * leave it null.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "foundation/common/Singleton.h"

namespace {
class AudioManager : public Singleton<AudioManager> {};
class MainCanvas : public Singleton<MainCanvas> {};
}  // namespace

TEST(Singleton, TheLatestCreatedIsInsAndOnlyItClearsIt) {
  engine::World world;
  EXPECT_EQ(AudioManager::Ins(), nullptr);  // nothing is made on demand
  auto* first = world.CreateObject("A")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Ins(), first);
  auto* second = world.CreateObject("B")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Ins(), second);
  EXPECT_EQ(MainCanvas::Ins(), nullptr);  // one slot per type
  // The older component goes first, because its removal must not clear a slot that now belongs to
  // the second.
  world.Destroy(&first->object());
  EXPECT_EQ(AudioManager::Ins(), second);
  world.Destroy(&second->object());
  EXPECT_EQ(AudioManager::Ins(), nullptr);
}

TEST(Singleton, TearingDownTheWorldLeavesNoInstance) {
  {
    engine::World world;
    world.CreateObject("C")->AddComponent<MainCanvas>();
    EXPECT_NE(MainCanvas::Ins(), nullptr);
  }
  EXPECT_EQ(MainCanvas::Ins(), nullptr);
}

namespace {
// Registers itself (the base Awake), then fails half way through its own set-up.
class HalfMade : public Singleton<HalfMade> {
 public:
  void Awake() override {
    // The slot has to be taken before the throw; otherwise the null checks below would pass
    // without any clean-up having happened.
    Singleton<HalfMade>::Awake();
    throw std::runtime_error("set-up failed");
  }
};
}  // namespace

TEST(Singleton, AComponentWhoseAwakeFailsIsNotLeftAsTheInstance) {
  engine::World world;
  engine::LogCapture log;
  engine::Object* holder = world.CreateObject("H");
  EXPECT_EQ(holder->AddComponent<HalfMade>(), nullptr);
  EXPECT_EQ(HalfMade::Ins(), nullptr);
  EXPECT_EQ(holder->GetComponent<HalfMade>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "set-up failed; the component is removed"));
  // The find-or-create form leaves no empty holder behind either.
  EXPECT_EQ(world.FindOrCreateSingle<HalfMade>("null HalfMade", "HalfMade"), nullptr);
  EXPECT_EQ(HalfMade::Ins(), nullptr);
  EXPECT_EQ(world.Find("HalfMade"), nullptr);
}
