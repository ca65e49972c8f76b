// Lifecycle order: Awake/OnEnable at once, Start before the first Update in a later frame,
// OnDisable before OnDestroy, subtree deactivation, application calls.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "tests/engine/core/Recorder.h"

using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

// Pins down the order in which the engine calls a component over its life. Recorder components
// write their calls as "tag.Call" lines into a Journal, and the tests compare the whole list or
// the positions of single lines after each edit or Step. Clearing the list in between drops the
// calls made during setup. Small local components stand in where a test needs an override the
// Recorder lacks, or none at all.
TEST(Lifecycle, AwakeAndEnableAtOnceStartWaitsForTheNextFrame) {
  Journal j;
  engine::testing::World world{{.seed = 7}};
  auto* o = world.CreateObject("A");
  o->AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));
  world.Step();
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  world.Step();
  EXPECT_EQ(j.Count("a.Start"), 1u);
  EXPECT_EQ(j.Count("a.Update"), 2u);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
  Journal j;
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  // Deactivated before the component is added, so even Awake has to wait; the empty journal after
  // a whole frame shows it.
  o->SetActive(false);
  o->AddComponent<Recorder>(&j, "a");
  world.Step();
  EXPECT_TRUE(j.lines.empty());
  o->SetActive(true);
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  // Two activations give one Awake but two OnEnable calls.
  EXPECT_EQ(j.Count("a.Awake"), 1u);
  EXPECT_EQ(j.Count("a.OnEnable"), 2u);
  EXPECT_EQ(j.Count("a.OnDisable"), 1u);
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeSubtreeAtOnce) {
  Journal j;
  engine::testing::World world;
  auto* parent = world.CreateObject("P");
  auto* child = world.CreateObject("C", parent);
  auto* grandchild = world.CreateObject("G", child);
  parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  grandchild->AddComponent<Recorder>(&j, "g");
  j.lines.clear();
  parent->SetActive(false);
  // Parents come before their children, and the calls are finished when SetActive returns.
  EXPECT_EQ(j.lines, (Lines{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // Only the derived state changed. The object's own flag is kept, so it can come back along with
  // its parent.
  EXPECT_TRUE(grandchild->activeSelf());
  j.lines.clear();
  child->SetActive(false);  // already inactive in the hierarchy: nothing to call
  parent->SetActive(true);
  // c is switched off by its own flag now, which keeps g below it inactive too, so only p is
  // enabled.
  EXPECT_EQ(j.lines, (Lines{"p.OnEnable"}));
  world.Step();
  EXPECT_EQ(j.Count("c.Update"), 0u);
}

TEST(Lifecycle, DisableRunsBeforeDestroyAndEnableBeforeStart) {
  Journal j;
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  auto* r = o->AddComponent<Recorder>(&j, "a");
  // AddComponent has already run Awake and OnEnable; disabling before the first frame holds back
  // Start.
  r->SetEnabled(false);
  world.Step();
  EXPECT_EQ(j.Count("a.Start"), 0u);  // a disabled component doesn't start
  r->SetEnabled(true);
  world.Step();
  EXPECT_LT(j.IndexOf("a.OnEnable"), j.IndexOf("a.Start"));
  j.lines.clear();
  world.Destroy(o);
  // Both calls are made inside Destroy, without waiting for a Step.
  EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ComponentsUpdateInOrderAndOnlyThoseThatOverrideUpdateAreCalled) {
  struct Plain : engine::Component {};
  Journal j;
  engine::testing::World world;
  auto* o = world.CreateObject("A");
  o->AddComponent<Recorder>(&j, "1");
  // Overrides nothing and sits between the two Recorders, whose order must not suffer from it.
  o->AddComponent<Plain>();
  o->AddComponent<Recorder>(&j, "2");
  world.Step();
  EXPECT_LT(j.IndexOf("1.Update"), j.IndexOf("2.Update"));
  // The update pass finishes for both components before the first LateUpdate.
  EXPECT_LT(j.IndexOf("2.Update"), j.IndexOf("1.LateUpdate"));
}

TEST(Lifecycle, ApplicationCallsReachActiveComponentsThenListeners) {
  Journal j;
  engine::testing::World world;
  world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
  auto* off = world.CreateObject("B");
  off->AddComponent<Recorder>(&j, "b");
  off->SetActive(false);
  // Writes the event's value as a trailing 1 or 0, so SetFocused(false) gives "focus0" right after
  // the component's "Blur".
  auto sub = world.AddAppListener([&](engine::AppEvent e, bool v) {
    j.Add(std::string("listener.") +
          (e == engine::AppEvent::Pause   ? "pause"
           : e == engine::AppEvent::Focus ? "focus"
                                          : "quit") +
          (v ? "1" : "0"));
  });
  j.lines.clear();
  world.SetPaused(true);
  world.SetFocused(false);
  world.Quit();
  // The full list also shows that b, being inactive, gets none of the three calls.
  EXPECT_EQ(j.lines, (Lines{"a.Pause", "listener.pause1", "a.Blur", "listener.focus0", "a.Quit",
                            "listener.quit1"}));
  EXPECT_TRUE(world.application().quitRequested);
}

TEST(Lifecycle, AnExceptionInUpdateIsLoggedAndOthersStillRun) {
  Journal j;
  engine::testing::World world;
  auto* a = world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
  world.CreateObject("B")->AddComponent<Recorder>(&j, "b");
  // A comes first in update order, so b's Update proves that the exception didn't cut the pass
  // short.
  a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  world.Step();
  EXPECT_EQ(j.Count("b.Update"), 1u);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "boom"));
}

TEST(Lifecycle, WorldDestructionDisablesAndDestroysEverything) {
  Journal j;
  {
    engine::testing::World world;
    world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
    world.Step();
  }
  EXPECT_EQ(j.lines.back(), "a.OnDestroy");
  EXPECT_EQ(j.Count("a.OnDisable"), 1u);
}

TEST(Lifecycle, SingleInstanceIsFoundElseCreatedPersistentAfterTheCallersLogLine) {
  struct DataHolder : engine::Component {};
  engine::testing::World world;
  // Nothing exists yet, so the first text is logged and an object with the second text as its name
  // is created to hold the component.
  auto* made = world.FindOrCreateSingle<DataHolder>("null DataHolder", "DataHolder");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(world.log().Contains("null DataHolder"));
  EXPECT_EQ(made->object().name(), "DataHolder");
  EXPECT_EQ(made->object().sceneId(), 0);  // kept across loads
  // Cleared so the last check sees only the second call, which finds the existing component and
  // must log nothing.
  world.log().Clear();
  EXPECT_EQ(world.FindOrCreateSingle<DataHolder>("null DataHolder", "DataHolder"), made);
  EXPECT_FALSE(world.log().Contains("null DataHolder"));
}

TEST(Lifecycle, AnOverrideThatCallsTheBaseUpdateKeepsBeingCalled) {
  struct Middle : engine::Component {};
  struct Leaf : Middle {
    int updates = 0;
    void Update() override {
      // Ending up in the empty base version must not make the engine take this component for one
      // without an Update: three frames still give three updates.
      Middle::Update();  // reaches Component::Update
      ++updates;
    }
  };
  engine::testing::World world;
  auto* leaf = world.CreateObject("L")->AddComponent<Leaf>();
  world.Steps(3);
  EXPECT_EQ(leaf->updates, 3);
}
