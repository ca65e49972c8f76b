/*
 * Checks a mixed set of helpers: an object pool, time and deadline arithmetic, shuffling, reading
 * JSON resources, a two-step delayed call and colouring a UI tree. The pool is static and keyed by
 * object name: Instantiate takes a waiting object or copies the template, and Destroy switches the
 * object off and puts it back. Tests of the pool share a fixture that empties it around each test,
 * while the others build a world only when they need one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "TimeZone.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Tools.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {

// A minimal component with one registered field, so a test can see that a copy carries the
// template's data.
class Tile : public engine::Component {
 public:
  int kind = 0;
};
}  // namespace

ENGINE_COMPONENT(Tile, "ToolsTestTile").field("kind", &Tile::kind);

namespace {

// Initialising this constant hands over the registration of Tile, so no test has to do it.
const bool registered = tests::RegisterBeforeTests([] { engine::RegisterComponent<Tile>(); });

// The pools are static and outlive a test, so they are cleared on both sides of it. TearDown runs
// before the member world is destroyed, so no pool is left holding objects of a dead world.
class ToolsPool : public ::testing::Test {
 protected:
  void SetUp() override {
    Tools::ClearPool();
    templ = world.CreateObject("Cell")->AddComponent<Tile>();
    templ->kind = 4;
  }
  void TearDown() override { Tools::ClearPool(); }
  engine::World world;
  Tile* templ = nullptr;
};

}  // namespace

TEST_F(ToolsPool, AGivenBackObjectIsReusedAtTheNewPlace) {
  Tile* a = Tools::Instantiate(templ, {1, 2, 0}, engine::Quaternion::identity());
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, templ);
  EXPECT_EQ(a->name(), "Cell");  // renamed to the template's name
  EXPECT_EQ(a->kind, 4);
  Tools::Destroy(&a->object());
  EXPECT_FALSE(a->object().activeSelf());
  EXPECT_EQ(Tools::PooledCount("Cell"), 1u);
  Tools::Destroy(&a->object());  // given back twice: pooled once
  EXPECT_EQ(Tools::PooledCount("Cell"), 1u);

  Tile* b = Tools::Instantiate(templ, {5, 6, 0}, engine::Quaternion::identity());
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->object().activeSelf());
  EXPECT_EQ(b->object().position(), (engine::Vector3{5, 6, 0}));
  EXPECT_EQ(Tools::PooledCount("Cell"), 0u);
  Tile* c = Tools::Instantiate(templ, {0, 0, 0}, engine::Quaternion::identity());
  EXPECT_NE(c, b);  // the pool is empty: a new copy
}

TEST_F(ToolsPool, TemplatesWithOneNameShareAPoolAndTheLastInComesOutFirst) {
  Tile* other = world.CreateObject("Cell")->AddComponent<Tile>();
  Tile* a = Tools::Instantiate(templ, {}, {});
  Tile* b = Tools::Instantiate(other, {}, {});
  Tools::Destroy(&a->object());
  Tools::Destroy(&b->object());
  // The object returned last comes out first, even though it was copied from the other template:
  // only the name chooses the pool.
  EXPECT_EQ(Tools::Instantiate(templ, {}, {}), b);
  EXPECT_EQ(Tools::Instantiate(other, {}, {}), a);
}

TEST_F(ToolsPool, ObjectsWithoutAPoolAreDestroyedAndClearingForgetsThePools) {
  engine::Object* stray = world.CreateObject("Stray");
  Tools::Destroy(stray);  // no pools yet: nothing happens
  EXPECT_FALSE(stray->destroyed());
  Tile* a = Tools::Instantiate(templ, {}, {});
  Tools::Destroy(stray);  // pools exist, none named "Stray"
  EXPECT_TRUE(stray->destroyed());
  Tools::Destroy(&a->object());
  Tools::ClearPool();
  EXPECT_FALSE(Tools::HasPools());
  EXPECT_FALSE(a->object().destroyed());  // left where it is
  // The old object still exists, but no pool knows it any more, so a new copy has to be made.
  EXPECT_NE(Tools::Instantiate(templ, {}, {}), a);
}

TEST_F(ToolsPool, PooledObjectsDestroyedMeanwhileAreSkipped) {
  Tile* a = Tools::Instantiate(templ, {}, {});
  Tools::Destroy(&a->object());
  // The object is destroyed behind the pool's back while it waits there; neither the count nor the
  // next Instantiate may use it.
  world.Destroy(&a->object());
  EXPECT_EQ(Tools::PooledCount("Cell"), 0u);
  Tile* b = Tools::Instantiate(templ, {}, {});
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->object().destroyed());
}

TEST_F(ToolsPool, DestroyingThePoolDestroysThePooledObjectsAndForgetsThePools) {
  Tile* a = Tools::Instantiate(templ, {}, {});
  Tile* b = Tools::Instantiate(templ, {}, {});
  Tools::Destroy(&a->object());
  Tools::DestroyPooled();
  EXPECT_TRUE(a->object().destroyed());
  EXPECT_FALSE(b->object().destroyed());  // in use, not pooled
  EXPECT_FALSE(Tools::HasPools());
  Tools::DestroyPooled();  // no pools: nothing to do
}

TEST(Tools, TimeFormatIsHoursMinutesSecondsUnwrapped) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are padded to two digits but may grow beyond them, so
  // 360000 s gives 100 hours, and a negative count shows as zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"},     {59, "00:00:59"},      {3725, "01:02:05"}, {35999, "09:59:59"},
      {36000, "10:00:00"}, {360000, "100:00:00"}, {-5, "00:00:00"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(Tools::TimeFormat(s), text) << s;
}

TEST(Tools, DeadLinesCountFrom2020OnTheLocalClock) {
  // Midnight UTC at the start of 2020, the moment from which deadlines are counted.
  const std::int64_t y2020 = 1577836800;
  {
    testing_support::TimeZone zone("UTC0");
    EXPECT_EQ(Tools::DeadLine(100, y2020), 100);
    EXPECT_EQ(Tools::DeadLine(-100, y2020), 0);  // a negative span counts as none
    // The deadline is 100 and the clock stands at 40, so 60 s are left; once it is past, the
    // result stays at 0 and does not go negative.
    EXPECT_EQ(Tools::TimeLeft(100, y2020 + 40), 60);
    EXPECT_EQ(Tools::TimeLeft(100, y2020 + 400), 0);
  }
  {
    testing_support::TimeZone zone("CST-8");
    // At this instant a UTC+8 clock already shows 08:00, so 8 hours have passed since the local
    // start of 2020.
    EXPECT_EQ(Tools::DeadLine(0, y2020), 8 * 3600);
    // The zone offset enters both the deadline and the time left, so it cancels out and the full
    // 90 s remain.
    EXPECT_EQ(Tools::TimeLeft(Tools::DeadLine(90, y2020 + 7), y2020 + 7), 90);
  }
  // Both calls read the real clock, which may tick over between them, hence the tolerance of 2 s.
  EXPECT_NEAR(static_cast<double>(Tools::TimeLeft(Tools::DeadLine(3600))), 3600, 2);
}

TEST(Tools, OffsetsCycleThroughTheFourCorners) {
  // The index counts in binary and wraps at four: left is its lowest bit and right the next one,
  // so 3 gives (1, 1) and 4 starts again at (0, 0).
  const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Tools::GetOffsetL(i).left, expected[i].first) << i;
    EXPECT_EQ(Tools::GetOffsetL(i).right, expected[i].second) << i;
  }
}

TEST(Tools, ShuffleKeepsTheElementsAndFollowsTheSeed) {
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[i] = i;
  // Two generators with the same seed must give the same order; a single shared one would have
  // moved on after the first shuffle.
  engine::Random r1(3), r2(3);
  std::vector<int> a = list, b = list;
  Tools::Shuffle(a, r1);
  Tools::Shuffle(b, r2);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, list);
  std::sort(a.begin(), a.end());
  // Sorting brings back the original list, which shows that no element was lost or doubled.
  EXPECT_EQ(a, list);
  std::vector<int> one = {5};
  EXPECT_EQ(Tools::Shuffle(one), std::vector<int>{5});  // needs no world
  EXPECT_TRUE(Tools::ArrayContain(list, 7));
  EXPECT_FALSE(Tools::ArrayContain(list, 70));
}

TEST(Tools, GetLocalJsonReadsBuiltInTextResources) {
  std::random_device rd;
  // The random suffix keeps test runs going on at the same time out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("tristack-tools-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the world reads it.
  std::ofstream(dir / "PigConfig.json") << "{\"Money\":{\"Values\":[[1,2]]}}";
  std::ofstream(dir / "Broken.json") << "{\"a\":";
  engine::WorldOptions options;
  options.resourcesDir = dir.string();
  engine::World world(options);
  auto token = Tools::GetLocalJson("PigConfig");
  ASSERT_TRUE(token);
  EXPECT_EQ(token["Money"]["Values"][0][1]->AsInt(), 2);
  // A missing resource gives an empty token, while a broken one throws, so callers can tell the
  // two apart.
  EXPECT_FALSE(Tools::GetLocalJson("Missing"));
  EXPECT_THROW(Tools::GetLocalJson("Broken"), QPlugin::Data::Json::JsonException);
  std::filesystem::remove_all(dir);
}

TEST(Tools, LateCallRunsTheFirstAtOnceAndTheSecondWhenTheTimeIsUsedUp) {
  engine::World world;
  auto* owner = world.CreateObject("Owner")->AddComponent<Tile>();
  int first = 0, second = 0;
  // Runs one frame first so that the current frame has a length: the task takes 0.1 s off at its
  // start, leaving 0.15 s of the 0.25 s.
  world.RunFrame(0.1);
  owner->StartTask(Tools::LateCall([&] { ++first; }, [&] { ++second; }, 0.25f));
  EXPECT_EQ(first, 1);  // at once; 0.1 s of the current frame used
  EXPECT_EQ(second, 0);
  world.RunFrame(0.1);  // 0.05 s left
  EXPECT_EQ(second, 0);
  world.RunFrame(0.1);
  EXPECT_EQ(second, 1);
  world.RunFrame(0.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  bool none = false;
  // The first call may be null, and with a time of zero the second runs before StartTask returns.
  owner->StartTask(Tools::LateCall(
      nullptr, [&] { none = true; }, 0));
  EXPECT_TRUE(none);  // nothing left to wait for
}

TEST(Tools, SetColorReachesEveryGraphicOnActiveObjectsBelow) {
  engine::World world;
  engine::Object* root = world.CreateObject("Panel");
  auto* own = root->AddComponent<engine::ui::Image>();
  engine::Object* child = world.CreateObject("Label", root);
  auto* label = child->AddComponent<engine::ui::Text>();
  engine::Object* hidden = world.CreateObject("Hidden", root);
  auto* hiddenImage = hidden->AddComponent<engine::ui::Image>();
  hidden->SetActive(false);
  Tools::SetColor(root, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(own->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));
  // Inactive objects are passed over, so the hidden image keeps its initial white.
  EXPECT_EQ(hiddenImage->color(), engine::Color::white());
  Tools::SetAlphaLow(root, 0.25f);
  // Only the alpha changes; the red set before stays.
  EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 0.25f));
  EXPECT_EQ(hiddenImage->color(), engine::Color::white());
}
