// Cloning live objects: fields copied, inner references and bindings remapped to the clone,
// outer references kept, lifecycle run once the clone is complete.
#include <gtest/gtest.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/Instantiate.h"
#include "engine/testing/World.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {

// awakeKind and taps are not registered as fields, so a clone starts them at -1 and 0. That lets
// the test tell what the clone's own Awake and Tap did from anything copied over.
class Tile : public engine::Component {
 public:
  int kind = 0;
  engine::Ref<engine::Object> body;   // inside the tile
  engine::Ref<engine::Object> board;  // outside it
  engine::Ref<Tile> self;
  engine::Event<> onTap;
  int taps = 0;
  int awakeKind = -1;
  void Awake() override { awakeKind = kind; }
  void Tap() { ++taps; }
};

class Opaque : public engine::Component {  // not copyable: added fresh
 public:
  std::unique_ptr<int> data = std::make_unique<int>(5);
};

}  // namespace

ENGINE_COMPONENT(Tile, "Test.Tile")
    .field("kind", &Tile::kind)
    .field("body", &Tile::body)
    .field("board", &Tile::board)
    .field("self", &Tile::self)
    .field("onTap", &Tile::onTap)
    .method("Tap", &Tile::Tap);

ENGINE_COMPONENT(Opaque, "Test.Opaque");

namespace {

// The initialiser runs during static initialisation; the variable exists only to trigger it.
const bool registered = tests::RegisterBeforeTests([] {
  engine::RegisterComponent<Tile>();
  engine::RegisterComponent<Opaque>();
});

}  // namespace

TEST(Instantiate, CloneOfALiveObjectRefersToItsOwnParts) {
  engine::testing::World world;
  auto* board = world.CreateObject("Board");
  auto* tile = world.CreateObject("Tile", board);
  auto* body = world.CreateObject("Body", tile);
  body->SetLocalPosition({1, 2, 0});
  tile->SetLayer(5);
  auto* t = tile->AddComponent<Tile>();
  t->kind = 4;
  t->body = body;
  t->board = board;
  t->self = t;
  // The function takes its component as a parameter and captures nothing, so a cloned binding can
  // run it on the clone. The cast requires the target to be a Tile.
  t->onTap.AddBinding({t, "Tap", [](engine::Component& c) { static_cast<Tile&>(c).Tap(); }});
  int codeListener = 0;
  t->onTap.AddListener([&] { ++codeListener; });
  tile->AddComponent<Opaque>();
  // Never registered, so cloning can't recreate it. It costs a warning, checked below, and the
  // rest of the clone is still made.
  struct Unregistered : engine::Component {};
  body->AddComponent<Unregistered>();

  engine::Object* copy = engine::Instantiate(*tile, board);
  ASSERT_NE(copy, nullptr);
  auto* ct = copy->GetComponent<Tile>();
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->kind, 4);
  EXPECT_EQ(ct->awakeKind, 4);  // fields were in place before Awake
  // The body reference must lead to the clone's own child, while board, which lies outside the
  // cloned tree, stays the same object.
  EXPECT_EQ(ct->body.Get(), copy->Find("Body"));
  EXPECT_EQ(ct->board.Get(), board);
  EXPECT_EQ(ct->self.Get(), ct);
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->Find("Body")->localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(copy->parent(), board);
  ASSERT_NE(copy->GetComponent<Opaque>(), nullptr);
  ct->onTap.Invoke();
  EXPECT_EQ(ct->taps, 1);
  EXPECT_EQ(t->taps, 0);
  EXPECT_EQ(codeListener, 0);  // listeners added in code stay with the original
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "not registered"));
  // With the original tile and its children gone, a reference still pointing at the old body would
  // be empty.
  world.Destroy(tile);
  EXPECT_TRUE(ct->body);
}
