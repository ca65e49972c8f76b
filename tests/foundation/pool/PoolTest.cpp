/*
 * Drives the object pool in a small test world whose templates come from strings in memory. Spawn
 * puts an instance in its template's Spawned list, and Despawn switches it off and moves it to
 * Despawned, from where a later Spawn takes it again. The tests follow this by comparing object
 * pointers and list sizes. A pool needs one world step after it is created so that its Start has
 * run.
 */
#include <gtest/gtest.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "foundation/pool/Pool.h"
#include "tests/support/RegisterBeforeTests.h"

using TeskUtility::Pool;

namespace {

// Counts the pool's messages, so a test can tell a silent spawn from an announced one.
struct PoolProbe : engine::Component, TeskUtility::IPoolObject {
  int spawns = 0;
  int despawns = 0;
  void OnPoolSpawn() override { ++spawns; }
  void OnPoolDespawn() override { ++despawns; }
};
}  // namespace

// The coin template names its component by this text, so the two must stay the same.
ENGINE_COMPONENT(PoolProbe, "PoolTestProbe");

namespace {

// The variable exists for the effect of its initializer, which has the component type registered
// before a test builds a template that uses it.
const bool registered = tests::RegisterBeforeTests([] { engine::RegisterComponent<PoolProbe>(); });

struct CoinPool : TeskUtility::SinglePool<CoinPool> {};

struct PoolFixture : ::testing::Test {
  engine::testing::World world;
  engine::TemplateRef coin{"Fx/Coin"};
  engine::TemplateRef star{"Fx/Star"};
  Pool* pool = nullptr;

  void SetUp() override {
    // Any path other than the two coin and star ones gives nullopt, which a later test uses to
    // make Spawn return null.
    engine::TemplateLibrary::Of(world).SetSource(
        [](std::string_view path) -> std::optional<std::string> {
          if (path == "Fx/Coin")
            return R"({"name": "Coin", "components": [{"type": "PoolTestProbe"}]})";
          if (path == "Fx/Star") return R"({"name": "Star"})";
          return std::nullopt;
        });
    pool = world.CreateObject("Pool")->AddComponent<Pool>();
    world.Step();  // Start
  }
};

}  // namespace

TEST_F(PoolFixture, DespawnedInstanceIsReusedOnTheNextSpawn) {
  engine::Object* a = pool->Spawn(coin, {1, 2, 3});
  engine::Object* b = pool->Spawn(coin);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(a->parent(), &pool->object());  // _asParentWhenSpawn keeps the world position
  EXPECT_EQ(pool->ListOf(coin)->Spawned.size(), 2u);

  pool->Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(pool->IsHandedOut(a));
  EXPECT_EQ(pool->ListOf(coin)->Despawned.size(), 1u);
  // Counted while the first coin is idle. The same count after the next spawn shows that nothing
  // new was created.
  const size_t objects = world.liveObjectCount();
  engine::Object* c = pool->Spawn(coin, {5, 0, 0});
  EXPECT_EQ(c, a);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_EQ(c->position(), engine::Vector3(5, 0, 0));
  EXPECT_EQ(world.liveObjectCount(), objects);
  EXPECT_TRUE(pool->ListOf(coin)->Despawned.empty());
}

TEST_F(PoolFixture, IdleInstanceDestroyedFromOutsideIsSkippedWithAnError) {
  engine::Object* a = pool->Spawn(coin);
  engine::Object* b = pool->Spawn(coin);
  pool->Despawn(a);
  pool->Despawn(b);
  // The pool is not told, so its idle list still holds an entry for the dead object when the next
  // Spawn runs.
  world.Destroy(a);
  engine::Object* again = pool->Spawn(coin);
  EXPECT_EQ(again, b);
  EXPECT_TRUE(world.log().Contains(
      engine::LogLevel::Error,
      "生成物体:Fx/Coin时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
  // With no idle one left, a new one is made.
  engine::Object* fresh = pool->Spawn(coin);
  EXPECT_NE(fresh, b);
  ASSERT_TRUE(fresh);
}

TEST_F(PoolFixture, DespawningAnUnknownOrTwiceGivenBackInstanceDestroysIt) {
  engine::Object* stranger = world.CreateObject("Stranger");
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::Object> strangerRef = stranger;
  pool->Despawn(stranger);
  EXPECT_FALSE(strangerRef);
  EXPECT_TRUE(world.log().Contains(
      engine::LogLevel::Error, "Stranger (Object) 没有找到回收实例对应的列表,将会直接销毁该物体"));

  engine::Object* a = pool->Spawn(coin);
  engine::Ref<engine::Object> aRef = a;
  pool->Despawn(a);
  world.log().Clear();
  // The first call already took the instance off the handed-out list, so the second finds no entry
  // for it and destroys it like a stranger.
  pool->Despawn(a);
  EXPECT_FALSE(aRef);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "没有找到回收实例对应的列表"));
  EXPECT_THROW(pool->Despawn(nullptr), std::invalid_argument);
}

TEST_F(PoolFixture, DespawnAllAndClean) {
  // Nothing has been spawned from this template yet, so the pool has no list for it and throws.
  EXPECT_THROW(pool->DespawnAll(star), std::invalid_argument);
  engine::Object* a = pool->Spawn(coin);
  engine::Object* b = pool->Spawn(coin);
  engine::Object* s = pool->Spawn(star);
  engine::Object* gone = pool->Spawn(coin);
  world.Destroy(gone);  // handed out, then destroyed elsewhere: forgotten quietly
  pool->DespawnAll(coin);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(s->activeSelf());
  EXPECT_TRUE(pool->ListOf(coin)->Spawned.empty());
  EXPECT_EQ(pool->ListOf(coin)->Despawned.size(), 2u);

  engine::Ref<engine::Object> aRef = a, sRef = s;
  // With false the pool drops its lists but leaves the objects alive. With true, as further down,
  // it destroys them too, even one that is still handed out.
  pool->Clean(false);
  EXPECT_TRUE(aRef);
  EXPECT_EQ(pool->ListOf(coin), nullptr);
  pool->Despawn(s);  // forgotten: destroyed as a stranger
  EXPECT_FALSE(sRef);

  engine::Object* c = pool->Spawn(coin);
  engine::Ref<engine::Object> cRef = c;
  pool->Clean(true);
  EXPECT_FALSE(cRef);
}

TEST_F(PoolFixture, PoolMessagesOnlyWhenAsked) {
  engine::Object* a = pool->Spawn(coin);
  auto* probe = a->GetComponent<PoolProbe>();
  ASSERT_TRUE(probe);
  pool->Despawn(a);
  EXPECT_EQ(probe->spawns + probe->despawns, 0);
  pool->_sendPoolMsg = true;
  // The one idle coin is the instance from above, so both messages reach the same probe.
  pool->Spawn(coin);
  pool->Despawn(a);
  EXPECT_EQ(probe->spawns, 1);
  EXPECT_EQ(probe->despawns, 1);
}

TEST_F(PoolFixture, WithoutParentingInstancesStayRoots) {
  // Both switches are turned off before the first spawn, so the pool's object never becomes the
  // parent.
  pool->_asParentWhenSpawn = false;
  pool->_asParentAfterDespawn = false;
  engine::Object* a = pool->Spawn(coin);
  EXPECT_EQ(a->parent(), nullptr);
  pool->Despawn(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(pool->Spawn(engine::TemplateRef{"Fx/Missing"}), nullptr);
}

TEST(SinglePool, InstanceIsSetOnStartAndClearedOnDestroy) {
  engine::testing::World world;
  EXPECT_EQ(CoinPool::Ins(), nullptr);
  auto* p = world.CreateObject("Coins")->AddComponent<CoinPool>();
  // Adding the component is not enough: the instance is set in Start, which runs with the next
  // step.
  EXPECT_EQ(CoinPool::Ins(), nullptr);
  world.Step();
  EXPECT_EQ(CoinPool::Ins(), p);
  world.Destroy(&p->object());
  // Destroying the pool clears the static pointer, so a later world does not find a dead one.
  EXPECT_EQ(CoinPool::Ins(), nullptr);
}
