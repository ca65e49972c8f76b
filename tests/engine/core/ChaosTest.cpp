// A seeded storm of tree edits from inside every kind of callback (Update, OnEnable,
// OnDisable, OnDestroy, tasks, timed calls, frame hooks): under the sanitizers nothing may
// crash, and afterwards the tree must be consistent and dead handles none.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/World.h"

namespace {

// Drives a world through random tree edits and checks that it stays consistent. Act makes one
// random edit on objects chosen by Pick. Edits add Agitator components, whose callbacks, tasks and
// timed calls lead back into Act, so edits nest inside one another. The test steps the world under
// this load for several seeds, then walks the tree with CheckTree and looks at the log.
struct Storm {
  engine::World* world = nullptr;
  engine::Random* rng = nullptr;
  std::vector<engine::Ref<engine::Object>> objects;
  std::vector<engine::Ref<engine::Object>> destroyed;
  int budget = 0;  // limits edits made from nested callbacks

  engine::Object* Pick() {
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
      auto& r = objects[static_cast<size_t>(rng->Range(0, static_cast<int>(objects.size())))];
      if (r) return r.Get();
    }
    return nullptr;
  }
  void Act();
};

class Agitator : public engine::Component {
 public:
  Storm* storm = nullptr;
  void Awake() override { Maybe(); }
  void OnEnable() override { Maybe(); }
  void OnDisable() override { Maybe(); }
  void OnDestroy() override { Maybe(); }
  // Uses storm unchecked: Act sets it as soon as AddComponent returns, before a later frame
  // updates the component. Maybe can deactivate this very object, so the StartTask that follows
  // may be refused with "can't start".
  void Update() override {
    Maybe();
    if (storm->rng->Range(0, 10) == 0) StartTask(Churn(storm));
    if (storm->rng->Range(0, 20) == 0) Invoke([s = storm] { s->Act(); }, 0.05f);
  }
  void LateUpdate() override { Maybe(); }

 private:
  // The null test comes first because Awake on an active object runs inside AddComponent, before
  // storm is set. The budget drops before Act, so callbacks nested in that edit see the smaller
  // number and the recursion ends.
  void Maybe() {
    if (storm && storm->budget > 0 && storm->rng->Range(0, 3) == 0) {
      --storm->budget;
      storm->Act();
    }
  }
  static engine::Task Churn(Storm* s) {
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame();
      s->Act();
    }
  }
};

// Out of 20 rolls, 2 destroy, 7 create, 3 toggle activity, 3 reparent, 2 add a component, 1
// destroys one and 2 toggle one. Both picks may be null or the same object.
void Storm::Act() {
  engine::Object* a = Pick();
  engine::Object* b = Pick();
  int roll = rng->Range(0, 20);
  int action = roll < 2    ? 0
               : roll < 9  ? 1
               : roll < 12 ? 2
               : roll < 15 ? 3
               : roll < 17 ? 4
               : roll < 18 ? 5
                           : 6;
  switch (action) {
    case 0:
      if (a) {
        // The handle is taken while the object still lives, so the test can later see it turn to
        // none.
        destroyed.emplace_back(a);
        world->Destroy(a);
      }
      break;
    case 1: {
      engine::Object* o = world->CreateObject("n", rng->Range(0, 2) ? a : nullptr);
      objects.emplace_back(o);
      if (auto* ag = o->AddComponent<Agitator>()) ag->storm = this;
      break;
    }
    case 2:
      if (a) a->SetActive(!a->activeSelf());
      break;
    case 3:
      // A null b makes a a root. If b is a or lies below it, the move is refused with an error.
      if (a) a->SetParent(b, rng->Range(0, 2) == 0);
      break;
    case 4:
      if (a)
        if (auto* ag = a->AddComponent<Agitator>()) ag->storm = this;
      break;
    case 5:
      if (a)
        if (auto* c = a->GetComponent<Agitator>()) world->Destroy(c);
      break;
    case 6:
      if (a)
        if (auto* c = a->GetComponent<Agitator>()) c->SetEnabled(!c->enabled());
      break;
  }
}

void CheckTree(const engine::Object& o, const engine::Object* parent) {
  EXPECT_FALSE(o.destroyed());
  EXPECT_EQ(o.parent(), parent);
  EXPECT_EQ(o.activeInHierarchy(), o.activeSelf() && (!parent || parent->activeInHierarchy()));
  for (engine::Object* c : o.children()) CheckTree(*c, &o);
}

}  // namespace

TEST(Chaos, TreeEditsFromEveryCallbackKeepTheTreeSound) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Storm storm;  // outlives the world: its callbacks still act while the world shuts down
    engine::testing::World world{{.seed = seed}};
    storm.world = &world;
    storm.rng = &world.random();
    // The budget is still 0 here, so callbacks set off by these edits make none of their own.
    for (int i = 0; i < 60; ++i) storm.Act();
    auto hook = world.AddFrameHook(engine::FramePhase::Tweens, [&] { storm.Act(); });
    for (int frame = 0; frame < 300; ++frame) {
      storm.budget = 40;
      world.Step(1.0 / 30);
      for (auto& r : storm.destroyed) ASSERT_FALSE(r);
      // Cap the population so the run stays short.
      std::erase_if(storm.objects, [](auto& r) { return !r; });
      while (storm.objects.size() > 150) {
        world.Destroy(storm.objects.back().Get());
        storm.objects.pop_back();
      }
    }
    hook.Remove();
    EXPECT_GT(storm.destroyed.size(), 100u);  // the storm really happened

    for (engine::Object* root : world.RootObjects()) CheckTree(*root, nullptr);
    // Lets OnDisable and OnDestroy go on editing while the world is torn down.
    storm.budget = 40;
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error) > 0,
              world.log().Contains("its own descendant") || world.log().Contains("can't start"));
  }
}
