// Hierarchy and placement: world/local conversions, re-parenting with and without keeping the
// world placement, sibling order, lookups, layers, rotations.
#include <gtest/gtest.h>

#include "engine/testing/World.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// Checks the object hierarchy and its transforms against values worked out by hand, with a small
// tolerance because rotations and scales go through floats. Each test builds a tiny tree, edits it
// through parent, sibling, layer or placement calls and reads the result back from the tree, from
// path and component lookups or from the log. One test steps outside the tree and follows which
// world counts as current while two are alive.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Placement, WorldAndLocalThroughRotatedScaledParents) {
  engine::testing::World world;
  auto* p = world.CreateObject("P");
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 1});
  auto* c = world.CreateObject("C", p);
  c->SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1,0,0) becomes (2,0,0), turns to (0,2,0) and moves to
  // (10,2,0).
  ExpectNear(c->position(), {10, 2, 0});
  ExpectNear(p->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  // A vector is scaled and turned but not moved; the direction on the next line is only turned, so
  // its length stays 1.
  ExpectNear(p->TransformVector({1, 0, 0}), {0, 2, 0});
  ExpectNear(p->TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(c->lossyScale(), {2, 2, 1});
  // The way back: less the parent's position this is (0,4,0), turned back (4,0,0), divided by the
  // scale (2,0,0).
  c->SetPosition({10, 4, 0});
  ExpectNear(c->localPosition(), {2, 0, 0});
  // To face straight in the world the child must undo its parent's 90 degrees. That is -90,
  // reported as 270.
  c->SetRotation(Quaternion::identity());
  ExpectNear(c->localEulerAngles(), {0, 0, 270});
}

TEST(Placement, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 deg;
  };
  for (Case c : {Case{{0, 0, 0}}, Case{{30, 0, 0}}, Case{{0, 45, 0}}, Case{{0, 0, 120}},
                 Case{{10, 20, 30}}, Case{{350, 200, 5}}}) {
    Quaternion q = Quaternion::Euler(c.deg);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Compares the rotations and not the angles, because different Euler triples can describe the
    // same rotation.
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << c.deg.x << "," << c.deg.y << "," << c.deg.z;
  }
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
}

TEST(Placement, SetParentKeepsOrResetsTheWorldPlacement) {
  engine::testing::World world;
  auto* a = world.CreateObject("A");
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 2});
  auto* c = world.CreateObject("C");
  c->SetLocalPosition({7, 1, 0});
  ASSERT_TRUE(c->SetParent(a, true));
  ExpectNear(c->position(), {7, 1, 0});
  // The offset from a is (2,-4,0), and a's scale of 2 halves it to (1,-2,0). The child's own scale
  // halves as well, so its world size stays the same.
  ExpectNear(c->localPosition(), {1, -2, 0});
  ExpectNear(c->localScale(), {0.5f, 0.5f, 0.5f});
  // Without keeping the world placement the local numbers stay as they are, so (1,-2,0) is now the
  // world position.
  c->SetParent(nullptr, false);
  ExpectNear(c->position(), {1, -2, 0});
  EXPECT_EQ(c->parent(), nullptr);
}

TEST(Placement, CyclesAreRefused) {
  engine::testing::World world;
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B", a);
  // The default arguments are enough here: b is a child of a, and the next call tries a under
  // itself. Both return false and leave the tree as it was.
  EXPECT_FALSE(a->SetParent(b));
  EXPECT_FALSE(a->SetParent(a));
  EXPECT_EQ(b->parent(), a);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "its own descendant"));
}

TEST(Placement, ReparentingUnderAnInactiveParentDisables) {
  engine::testing::World world;
  auto* off = world.CreateObject("Off");
  off->SetActive(false);
  auto* c = world.CreateObject("C");
  struct Counter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  auto* k = c->AddComponent<Counter>();
  c->SetParent(off);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(k->disables, 1);
  c->SetParent(nullptr);
  // One enable came from AddComponent on the active object, the second from leaving the inactive
  // parent.
  EXPECT_EQ(k->enables, 2);
}

TEST(Placement, SiblingOrderAndPaths) {
  engine::testing::World world;
  auto* root = world.CreateObject("Root");
  auto* a = world.CreateObject("A", root);
  auto* b = world.CreateObject("B", root);
  auto* c = world.CreateObject("C", root);
  world.CreateObject("Deep", b);
  // The order becomes C, A, B. Moving A last gives C, B, A, and the index 99 below is cut to the
  // last place, giving C, A, B.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), a);
  b->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(2), b);
  EXPECT_EQ(root->children().size(), 3u);
  EXPECT_EQ(root->Find("B/Deep")->name(), "Deep");
  EXPECT_EQ(root->Find("B/Nope"), nullptr);
  // World lookup takes a path from a root or a bare name at any depth; both must reach the same
  // object.
  EXPECT_EQ(world.Find("Root/B/Deep"), root->Find("B/Deep"));
  EXPECT_EQ(world.Find("Deep"), root->Find("B/Deep"));
  b->SetActive(false);
  // Deep's own flag is still on, but its parent is inactive, and that hides it.
  EXPECT_EQ(world.Find("Deep"), nullptr);  // only active objects
  EXPECT_EQ(root->GetChild(7), nullptr);
}

TEST(Placement, LayersOutsideZeroToThirtyOneAreRefused) {
  engine::testing::World world;
  auto* o = world.CreateObject("O");
  EXPECT_TRUE(o->SetLayer(31));
  EXPECT_FALSE(o->SetLayer(-1));
  EXPECT_FALSE(o->SetLayer(32));
  // The two refused calls left the last valid layer in place.
  EXPECT_EQ(o->layer(), 31);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "layer must be between 0 and 31"));
}

TEST(Placement, ComponentQueriesFollowTheTreeInOrder) {
  struct Marker : engine::Component {
    int id = 0;
  };
  struct Special : Marker {};
  engine::testing::World world;
  auto* root = world.CreateObject("Root");
  auto* a = world.CreateObject("A", root);
  auto* b = world.CreateObject("B", root);
  auto* bb = world.CreateObject("BB", b);
  root->AddComponent<Marker>()->id = 1;
  a->AddComponent<Marker>()->id = 2;
  // A Special is also a Marker, so queries for the base type must find it.
  bb->AddComponent<Special>()->id = 3;
  a->SetActive(false);
  auto ids = [](const std::vector<Marker*>& ms) {
    std::vector<int> out;
    for (auto* m : ms) out.push_back(m->id);
    return out;
  };
  // The walk goes depth first from the object itself. The inactive A is left out unless true is
  // passed, which puts its 2 between 1 and 3.
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 3}));
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
  // The search upwards begins at the object itself, so bb finds its own component; b has none and
  // reaches the root's.
  EXPECT_EQ(bb->GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(b->GetComponentInParent<Marker>()->id, 1);
  EXPECT_EQ(root->GetComponentInChildren<Special>()->id, 3);
  EXPECT_EQ(ids(bb->GetComponentsInParent<Marker>()), (std::vector<int>{3, 1}));
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 3u);
  // Returns the component already there, so the count below stays at 1.
  auto* again = root->GetOrAddComponent<Marker>();
  EXPECT_EQ(again->id, 1);
  EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
}

TEST(Placement, RootsAreOrderedWithinTheirScene) {
  engine::testing::World world;
  auto* a = world.CreateObject("A");
  auto* kept = world.CreateObject("Kept");
  // Moves the object to scene 0, out of the active scene's roots, so A and B are ordered without
  // it.
  world.KeepAcrossLoads(kept);
  auto* b = world.CreateObject("B");
  b->SetAsFirstSibling();
  auto roots = world.RootObjects(world.activeScene().id);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], b);
  // With B moved to the front the scene's roots are B, A; Kept takes up no index.
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetAsLastSibling();
  EXPECT_EQ(world.RootObjects(world.activeScene().id).back(), b);
  EXPECT_EQ(world.RootObjects(0), std::vector<engine::Object*>{kept});
}

TEST(World, CurrentIsTheFrameWorldElseTheNewestLiveOne) {
  // Captures nest, so worlds ended out of order must not capture.
  auto a = std::make_unique<engine::testing::World>(engine::testing::Options{.captureLog = false});
  EXPECT_EQ(engine::World::Current(), a.get());
  auto b = std::make_unique<engine::testing::World>(engine::testing::Options{.captureLog = false});
  EXPECT_EQ(engine::World::Current(), b.get());
  engine::World* seen = nullptr;
  // Read from inside a frame: a is being stepped, so it is current there although b is newer.
  auto hook = a->AddFrameHook(engine::FramePhase::Update, [&] { seen = engine::World::Current(); });
  a->Step();
  EXPECT_EQ(seen, a.get());
  // Ends the older world first. The newest live one must stay current, and only the end of b
  // leaves none.
  a.reset();
  EXPECT_EQ(engine::World::Current(), b.get());
  b.reset();
  EXPECT_EQ(engine::World::Current(), nullptr);
}

TEST(Placement, DestroyingChildrenWhileLoopingOverThemIsSafe) {
  engine::testing::World world;
  auto* root = world.CreateObject("Root");
  for (int i = 0; i < 5; ++i) world.CreateObject("C" + std::to_string(i), root);
  // Destroy takes each child out of the tree at once, so the list being walked must not shrink
  // along with it.
  for (engine::Object* c : root->children()) world.Destroy(c);
  EXPECT_EQ(root->childCount(), 0u);
  world.Step();
}

// IClickable has no tie to Component, so a match has to be found from the object's real type.
// Second is added first, so it leads both the full list and the single lookup.
TEST(Placement, QueriesByInterfaceInComponentOrder) {
  struct IClickable {
    virtual ~IClickable() = default;
    virtual int Order() const = 0;
  };
  struct First : engine::Component, IClickable {
    int Order() const override { return 1; }
  };
  struct Second : engine::Component, IClickable {
    int Order() const override { return 2; }
  };
  engine::testing::World world;
  auto* o = world.CreateObject("O");
  o->AddComponent<Second>();
  o->AddComponent<First>();
  auto all = o->GetComponents<IClickable>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Order(), 2);
  EXPECT_EQ(o->GetComponent<IClickable>()->Order(), 2);
}
