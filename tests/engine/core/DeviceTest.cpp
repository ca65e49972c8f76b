// The rest of the device: seeded random ranges, screen and resize notice, the orthographic
// camera's conversions, the system language.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Camera.h"
#include "engine/core/Platform.h"
#include "engine/testing/World.h"

// Checks the services a world offers around its object tree: random numbers, screen, camera,
// language and platform. Most tests build a world with chosen options, so the expected values
// follow from the screen size, seed or language given there and not from the host. The camera test
// works through its conversions with round numbers, and the screen test counts notices from a
// subscription until it is removed.
TEST(Random, SameSeedSameSequenceAndRangesAsTheGameUsesThem) {
  engine::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    // The |= evaluates its right side even once differs is true, so c is drawn in step with a and
    // b.
    differs |= x != c.Range(0, 10);
  }
  EXPECT_TRUE(differs);
  engine::Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);  // max excluded
    seen.insert(v);
    float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);  // max included
  }
  // The four values are 3, 4, 5 and 6. With a fixed seed the 2000 draws are the same in each run.
  EXPECT_EQ(seen.size(), 4u);
  // An empty or reversed range gives back its minimum.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // The width of this range, 4294967295, doesn't fit in an int, so computing it as max - min in
  // int would overflow.
  EXPECT_EQ(r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) <
                std::numeric_limits<int>::max(),
            true);
}

TEST(Random, TheWorldsGeneratorFollowsTheSeed) {
  engine::testing::World a{{.seed = 7}}, b{{.seed = 7}};
  EXPECT_EQ(a.random().Range(0, 1000000), b.random().Range(0, 1000000));
}

TEST(Screen, ResizeNoticeAndSafeArea) {
  engine::testing::World world{{.screenWidth = 1080, .screenHeight = 1920}};
  int notices = 0;
  auto sub = world.screen().OnResize([&](const engine::Screen& s) {
    ++notices;
    // Holds for both notices that arrive. A notice for the unchanged 1080 x 1920 size would fail
    // here too.
    EXPECT_EQ(s.width(), 1920);
  });
  world.screen().SetSize(1080, 1920);  // unchanged: no notice
  EXPECT_EQ(notices, 0);
  world.screen().SetSize(1920, 1080);
  EXPECT_EQ(notices, 1);
  // The resize also sets the safe area to the full new screen.
  EXPECT_EQ(world.screen().safeArea(), (engine::Rect{0, 0, 1920, 1080}));
  world.screen().SetSafeArea({0, 60, 1920, 1000});
  EXPECT_EQ(notices, 2);
  sub.Remove();
  world.screen().SetSize(800, 600);
  EXPECT_EQ(notices, 2);
}

TEST(Camera, OrthographicConversionsRoundTrip) {
  engine::testing::World world{{.screenWidth = 1080, .screenHeight = 1920}};
  EXPECT_EQ(world.mainCamera(), nullptr);
  auto* o = world.CreateObject("Main Camera");
  o->SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<engine::Camera>();
  // This is half the visible height: 19.2 units cover 1920 px, and 1080 px across show 10.8 units,
  // 5.4 on each side.
  cam->orthographicSize = 9.6f;  // 1 unit = 100 px vertically
  EXPECT_EQ(world.mainCamera(), cam);
  auto near = [](engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
           std::fabs(a.z - b.z) < 1e-3f;
  };
  // The z result is the distance in front of the camera: 0 - (-10) = 10.
  EXPECT_TRUE(near(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}));
  EXPECT_TRUE(near(cam->WorldToScreenPoint({5.4f, 9.6f, 0}), {1080, 1920, 10}));
  // Here z is read as that distance, so 10 leads back to the plane z = 0; x is (0 - 540) / 100 =
  // -5.4.
  EXPECT_TRUE(near(cam->ScreenToWorldPoint({0, 0, 10}), {-5.4f, -9.6f, 0}));
  // 4.8 of 19.2 units is a quarter of the height above the middle, so 0.5 + 0.25 = 0.75.
  EXPECT_TRUE(near(cam->WorldToViewportPoint({0, 4.8f, 0}), {0.5f, 0.75f, 10}));
  EXPECT_TRUE(near(cam->ViewportToWorldPoint({1, 1, 10}), {5.4f, 9.6f, 0}));
  EXPECT_TRUE(near(cam->ScreenToViewportPoint({270, 480, 0}), {0.25f, 0.25f, 0}));
  o->SetLocalPosition({1, 2, -10});
  EXPECT_TRUE(near(cam->WorldToScreenPoint({1, 2, 0}), {540, 960, 10}));
  o->SetActive(false);
  EXPECT_EQ(world.mainCamera(), nullptr);
}

TEST(SystemLanguage, FromLocaleNames) {
  using L = engine::SystemLanguage;
  struct Case {
    const char* locale;
    L lang;
  };
  // Encoding and modifier suffixes are ignored, the region decides between the two Chinese forms,
  // and "C" counts as English.
  for (Case c :
       {Case{"zh_CN.UTF-8", L::ChineseSimplified}, Case{"zh_TW", L::ChineseTraditional},
        Case{"en_US.UTF-8", L::English}, Case{"C", L::English}, Case{"de_DE@euro", L::German},
        Case{"pt_BR", L::Portuguese}, Case{"ja_JP", L::Japanese}, Case{"xx_YY", L::Unknown}})
    EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.lang) << c.locale;
  engine::testing::World world{{.language = L::Korean}};
  EXPECT_EQ(world.systemLanguage(), L::Korean);
}

TEST(Platform, DesktopAnswersAPackageIdAndAStableDeviceIdentifier) {
  engine::testing::World a;
  const engine::Platform& p = engine::Platform::Of(a);
  EXPECT_FALSE(p.IsAndroid());
  EXPECT_EQ(p.identifier, "com.tristack.game");
  ASSERT_EQ(p.deviceUniqueIdentifier.size(), 36u);  // 8-4-4-4-12 hex digits
  // The four hyphens of this form stand at 8, 13, 18 and 23; the first and last are checked.
  EXPECT_EQ(p.deviceUniqueIdentifier[8], '-');
  EXPECT_EQ(p.deviceUniqueIdentifier[23], '-');
  engine::testing::World b;
  // Derived from the machine: the same in every World of this machine.
  EXPECT_EQ(engine::Platform::Of(b).deviceUniqueIdentifier, p.deviceUniqueIdentifier);
  // Asking again for the same world gives the same Platform object, not an equal copy.
  EXPECT_EQ(&engine::Platform::Of(a), &p);
}
