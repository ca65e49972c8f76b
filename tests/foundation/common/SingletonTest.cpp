#include <gtest/gtest.h>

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
