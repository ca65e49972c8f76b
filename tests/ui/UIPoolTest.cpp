// The page pool on its own: distinct instances while in use, first-in first-out reuse of
// parked ones with the spawn and despawn calls in between, and forgetting everything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StackHarness.h"
#include "engine/core/World.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

// Drives a page pool through Spawn, Despawn and Clean, and checks which instance comes back, in
// what state, and what it was told. The harness root serves as the pool, so the last two tests can
// reach the same instances through Cover, Overlay and Back. SetUp registers one template,
// "UI/Card", and resolves it for the test bodies. The event log is shared state: reading it with
// h.Events() also empties it, so a test reads it once to drop setup noise before the step it
// measures.
class UIPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.AddPage("UI/Card", "Card");
    card = QUI::UIMod<>::GetPrefab("UI/Card");
    // A fatal failure here ends SetUp and skips the test body, so no test runs with an empty
    // template or a null pool.
    ASSERT_TRUE(card);
    pool = h.root;
  }
  StackHarness h;
  engine::PrototypePtr card;
  QUI::UIPool* pool = nullptr;
};

TEST_F(UIPoolTest, TwoSpawnsWithoutDespawnGiveTwoInstances) {
  engine::Object* a = pool->Spawn(card);
  engine::Object* b = pool->Spawn(card);
  EXPECT_NE(a, b);
  EXPECT_TRUE(pool->InUse(a));
  EXPECT_TRUE(pool->InUse(b));
  EXPECT_EQ(pool->ListOf(card)->spawned().size(), 2u);
  EXPECT_EQ(a->parent(), &pool->object());
}

TEST_F(UIPoolTest, AParkedInstanceComesBackReactivatedWithDespawnThenSpawned) {
  engine::Object* a = pool->Spawn(card);
  h.Events();
  pool->Despawn(a, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), &pool->object());
  EXPECT_FALSE(pool->InUse(a));
  engine::Object* again = pool->Spawn(card);
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_THAT(h.Events(), ElementsAre("Card OnUIDespawn", "Card OnUISpawned"));
}

TEST_F(UIPoolTest, ParkedInstancesAreReusedInTheOrderTheyWereParked) {
  engine::Object* a = pool->Spawn(card);
  engine::Object* b = pool->Spawn(card);
  engine::Object* c = pool->Spawn(card);
  // Parking in the order b, c, a tells first-in first-out apart from spawn order (a, b, c) and
  // from last-in first-out (a, c, b).
  pool->Despawn(b, false);
  pool->Despawn(c, false);
  pool->Despawn(a, false);
  EXPECT_EQ(pool->Spawn(card), b);
  EXPECT_EQ(pool->Spawn(card), c);
  EXPECT_EQ(pool->Spawn(card), a);
  EXPECT_NE(pool->Spawn(card), a);  // none parked: a new one
}

TEST_F(UIPoolTest, DespawningTwiceOrUnknownOrAbsentInstancesDoesNothing) {
  engine::Object* a = pool->Spawn(card);
  pool->Despawn(a, false);
  h.Events();
  pool->Despawn(a, false);
  pool->Despawn(static_cast<engine::Object*>(nullptr), true);
  engine::Object* stranger = h.world.CreateObject("Stranger");
  pool->Despawn(stranger, true);
  EXPECT_TRUE(h.Events().empty());
  EXPECT_FALSE(stranger->destroyed());
  // Parking the same instance twice must leave one entry; with two, later spawns would hand one
  // object to two callers.
  EXPECT_EQ(pool->ListOf(card)->despawned().size(), 1u);
}

TEST_F(UIPoolTest, DespawnWithDestroyDestroysAfterTellingTheInstance) {
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::Object> a = pool->Spawn(card);
  h.Events();
  pool->Despawn(a.Get(), true);
  EXPECT_THAT(h.Events(), ElementsAre("Card OnUIDespawn"));
  EXPECT_FALSE(a);
  EXPECT_TRUE(pool->ListOf(card)->despawned().empty());
}

TEST_F(UIPoolTest, AParkedInstanceDestroyedFromOutsideIsLoggedAndSkipped) {
  engine::Object* a = pool->Spawn(card);
  engine::Object* b = pool->Spawn(card);
  pool->Despawn(a, false);
  pool->Despawn(b, false);
  // The dead instance is at the front of the queue, so the next spawn has to step over it to reach
  // b.
  h.world.Destroy(a);
  EXPECT_EQ(pool->Spawn(card), b);
  EXPECT_TRUE(h.world.log().Contains(
      engine::LogLevel::Error,
      "生成物体:Card时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
}

TEST_F(UIPoolTest, CleanWithoutDestroyForgetsInstancesAndLeavesThemAlone) {
  engine::Object* a = pool->Spawn(card);
  engine::Object* b = pool->Spawn(card);
  pool->Despawn(b, false);
  pool->Clean(false);
  EXPECT_FALSE(pool->ListOf(card));
  EXPECT_FALSE(pool->InUse(a));
  EXPECT_FALSE(a->destroyed());
  EXPECT_FALSE(b->destroyed());
  engine::Object* c = pool->Spawn(card);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  // Only c is known to the pool by now, so destroying reaches c and not a or b, forgotten by the
  // earlier Clean.
  pool->Clean(true);
  EXPECT_TRUE(c->destroyed());
  EXPECT_FALSE(a->destroyed());
}

TEST_F(UIPoolTest, ATemplateThatIsNoneFailsTheSpawn) {
  EXPECT_THROW(pool->Spawn(nullptr), std::invalid_argument);
  // The valid template comes first, yet no page may be left behind by the failed call.
  EXPECT_THROW(h.root->Cover(std::vector<engine::PrototypePtr>{card, nullptr}),
               std::invalid_argument);
  EXPECT_TRUE(h.root->Pages.empty());
}

TEST_F(UIPoolTest, TheStackParksClosedGroupsWhenNotDestroyingAndReusesThem) {
  auto g = h.root->Overlay({"UI/Card"});
  engine::Object* first = h.Instances(g)[0];
  h.root->Back(false);
  EXPECT_FALSE(first->destroyed());
  EXPECT_FALSE(first->activeSelf());
  auto again = h.root->Overlay({"UI/Card"});
  EXPECT_EQ(h.Instances(again)[0], first);
  EXPECT_TRUE(first->activeSelf());
  // Parking had put the instance under the pool's object; reuse moves it into the new group's
  // container.
  EXPECT_EQ(first->parent(), again->gameObject.Get());
}

}  // namespace
}  // namespace uitest
