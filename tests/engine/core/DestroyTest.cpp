// Deferred destruction: dead at once (handles none, out of the tree), freed at frame end;
// destroying and creating from inside callbacks while the engine iterates.
#include <gtest/gtest.h>

#include "engine/core/HandleTable.h"
#include "engine/testing/World.h"
#include "tests/engine/core/Recorder.h"

using enginetest::Journal;
using enginetest::Recorder;

// Checks what destruction does at once and what waits for the end of the frame. The tests destroy
// objects or components directly, after a delay, from lifecycle callbacks and from a frame hook,
// then compare handles, tree queries and the Recorder's journal before and after a Step. Where a
// journal is used it is declared before the world, since components still log into it while the
// world shuts down.
TEST(Destroy, DeadAtOnceFreedAtTheEndOfTheFrame) {
  engine::testing::World world;
  auto* parent = world.CreateObject("P");
  auto* child = world.CreateObject("C", parent);
  auto* comp = child->AddComponent<Recorder>(nullptr, "c");
  engine::Ref<engine::Object> refChild(child);
  engine::Ref<Recorder> refComp(comp);
  // The table is shared by the whole process, so only the difference counts: the object and its
  // component are the 2 entries that go.
  size_t liveBefore = engine::HandleTable::Instance().LiveCount();
  world.Destroy(child);
  EXPECT_FALSE(refChild);
  EXPECT_FALSE(refComp);
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(parent->Find("C"), nullptr);
  EXPECT_TRUE(child->destroyed());  // the memory is still there until the frame ends
  EXPECT_EQ(engine::HandleTable::Instance().LiveCount(), liveBefore - 2);
  world.Destroy(child);  // twice is harmless
  world.Step();
  EXPECT_FALSE(refChild);
}

TEST(Destroy, AReusedSlotDoesNotRevivesOldHandles) {
  engine::testing::World world;
  engine::Ref<engine::Object> old(world.CreateObject("A"));
  world.Destroy(old.Get());
  // The step finishes A's freeing before B is created, so B may take over its place. The two
  // handles must differ even then.
  world.Step();
  engine::Ref<engine::Object> fresh(world.CreateObject("B"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_NE(old, fresh);
}

TEST(Destroy, DestroyingOthersAndItselfDuringUpdateIsSafe) {
  Journal j;
  engine::testing::World world;
  std::vector<Recorder*> rs;
  for (int i = 0; i < 5; ++i)
    rs.push_back(
        world.CreateObject("O" + std::to_string(i))->AddComponent<Recorder>(&j, std::to_string(i)));
  // 1 destroys 3 (later in the list) and 0 (earlier) and itself; 3 must not update.
  rs[1]->onUpdate = [&](Recorder& self) {
    // When 1 updates, 0 has already had its turn and 3 has not, so the edits hit both sides of the
    // engine's position in its list.
    world.Destroy(&rs[3]->object());
    world.Destroy(&rs[0]->object());
    world.Destroy(&self.object());
    self.Log("still-here");  // its own memory stays valid for the rest of the call
  };
  world.Step();
  EXPECT_EQ(j.Count("3.Update"), 0u);
  EXPECT_EQ(j.Count("1.still-here"), 1u);
  EXPECT_EQ(j.Count("4.Update"), 1u);
  EXPECT_EQ(j.Count("3.LateUpdate"), 0u);
  world.Step();
  // Only 2 and 4 are left of the five roots.
  EXPECT_EQ(world.RootObjects().size(), 2u);
  EXPECT_EQ(j.Count("2.Update"), 2u);
}

TEST(Destroy, CreatedDuringUpdateStartsNextFrame) {
  Journal j;
  engine::testing::World world;
  auto* spawner = world.CreateObject("S")->AddComponent<Recorder>(&j, "s");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder&) {
    // Without the flag the second frame would spawn another N and the counts of 1 below would
    // fail.
    if (spawned) return;
    spawned = true;
    world.CreateObject("N")->AddComponent<Recorder>(&j, "n");
  };
  world.Step();
  EXPECT_EQ(j.Count("n.Awake"), 1u);
  EXPECT_EQ(j.Count("n.Update"), 0u);
  world.Step();
  EXPECT_EQ(j.Count("n.Start"), 1u);
  EXPECT_EQ(j.Count("n.Update"), 1u);
}

TEST(Destroy, CallbacksDuringDestroyCannotResurrectOrReparentTheSubtree) {
  Journal j;
  engine::testing::World world;
  auto* parent = world.CreateObject("P");
  auto* child = world.CreateObject("C", parent);
  auto* elsewhere = world.CreateObject("E");
  auto* rc = child->AddComponent<Recorder>(&j, "c");
  parent->AddComponent<Recorder>(&j, "p");
  // Runs inside Destroy(parent), when the subtree is already condemned. Moving it, destroying it
  // again or activating it must change nothing.
  rc->onDisable = [&](Recorder& self) {
    self.object().SetParent(elsewhere);  // refused silently: it is being destroyed
    world.Destroy(parent);               // re-entrant: ignored
    self.object().SetActive(true);
  };
  // The component is refused, so "late" never logs an Awake.
  rc->onDestroy = [&](Recorder& self) { self.object().AddComponent<Recorder>(&j, "late"); };
  // Both OnDestroy calls come before Destroy returns, which is why the counts are checked ahead of
  // the Step.
  world.Destroy(parent);
  EXPECT_EQ(elsewhere->childCount(), 0u);
  EXPECT_EQ(j.Count("c.OnDestroy"), 1u);
  EXPECT_EQ(j.Count("p.OnDestroy"), 1u);
  EXPECT_EQ(j.Count("late.Awake"), 0u);
  world.Step();
}

TEST(Destroy, DestroyingAComponentLeavesTheObject) {
  Journal j;
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(&j, "a");
  engine::Ref<Recorder> ref(r);
  // The component leaves its object's queries at once, while the object itself stays usable.
  world.Destroy(r);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(o->componentCount(), 0u);
  world.Step();
  EXPECT_EQ(j.Count("a.Update"), 0u);
}

TEST(Destroy, DelayedDestroyCountsAsPendingWork) {
  engine::testing::World world;
  engine::Ref<engine::Object> o(world.CreateObject("A"));
  world.Destroy(o.Get(), 0.5f);
  world.Steps(20);
  EXPECT_TRUE(o);
  // The limit is 5 seconds, but the run ends soon after 0.5, when the delayed destroy was the last
  // thing to wait for.
  EXPECT_TRUE(world.RunUntilIdle(5));
  EXPECT_FALSE(o);
  EXPECT_NEAR(world.elapsed(), 0.5, 0.05);
}

TEST(Destroy, DeactivatingDuringEnableOfAnotherIsHonoured) {
  Journal j;
  engine::testing::World world;
  auto* parent = world.CreateObject("P");
  auto* a = world.CreateObject("A", parent);
  auto* b = world.CreateObject("B", parent);
  auto* ra = a->AddComponent<Recorder>(&j, "a");
  b->AddComponent<Recorder>(&j, "b");
  parent->SetActive(false);
  // Set only now, because a's first OnEnable already ran inside AddComponent. On reactivation a
  // comes before its sibling b, so b is switched off before its turn and gets no OnEnable.
  ra->onEnable = [&](Recorder&) { b->SetActive(false); };
  j.lines.clear();
  parent->SetActive(true);
  EXPECT_EQ(j.Count("a.OnEnable"), 1u);
  EXPECT_EQ(j.Count("b.OnEnable"), 0u);
}

TEST(Destroy, FromAFrameHookBetweenUpdateAndLateUpdate) {
  Journal j;
  engine::testing::World world;
  auto* a = world.CreateObject("A");
  a->AddComponent<Recorder>(&j, "a");
  world.CreateObject("B")->AddComponent<Recorder>(&j, "b");
  engine::Ref<engine::Object> ra(a);
  // What a tween's completion callback does: destroy its target in the tweens phase.
  auto hook = world.AddFrameHook(engine::FramePhase::Tweens, [&] {
    // The hook runs in each frame, so the handle is tested first; after the destroy it is none.
    if (ra) world.Destroy(ra.Get());
  });
  world.Step();
  EXPECT_EQ(j.Count("a.Update"), 1u);
  // The Tweens phase lies between the two calls, so a has updated but must miss its LateUpdate,
  // while b still gets one.
  EXPECT_EQ(j.Count("a.LateUpdate"), 0u);
  EXPECT_EQ(j.Count("b.LateUpdate"), 1u);
  EXPECT_FALSE(ra);
}
