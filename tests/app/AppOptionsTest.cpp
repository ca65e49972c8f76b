// The command line.
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace app {
namespace {

TEST(AppOptions, ReadsEveryOption) {
  auto r = ParseOptions({"--headless", "--frames", "12", "--fixed-step", "0.02", "--screenshot",
                         "out.png", "--data-dir", "d", "--streaming-assets", "s", "--seed", "42",
                         "--script", "x.txt", "--size", "1080x1920", "--focus"});
  ASSERT_TRUE(r.options) << r.error;
  const AppOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 12);
  EXPECT_DOUBLE_EQ(*o.fixedStep, 0.02);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.streamingAssets, "s");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.script, "x.txt");
  EXPECT_EQ(o.width, 1080);
  EXPECT_EQ(o.height, 1920);
  EXPECT_TRUE(o.focus);
}

TEST(AppOptions, ReadsTheSceneAndItsLevel) {
  auto r = ParseOptions({"--scene", "Scenes/GameTest", "--level", "21"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->scene, "Scenes/GameTest");
  EXPECT_EQ(r.options->level, 21);
}

TEST(AppOptions, DefaultsArePortraitWithAWindow) {
  auto r = ParseOptions({});
  ASSERT_TRUE(r.options);
  EXPECT_FALSE(r.options->headless);
  EXPECT_FALSE(r.options->frames);
  EXPECT_EQ(r.options->width, 540);
  EXPECT_EQ(r.options->height, 960);
  EXPECT_EQ(r.options->scene, "");
  EXPECT_EQ(r.options->level, 1);
  EXPECT_FALSE(r.options->focus);  // the shipped game is played by touch
}

TEST(AppOptions, RefusesBadValues) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number"},
      {{"--frames", "3x"}, "--frames needs a whole number"},
      {{"--fixed-step", "0"}, "--fixed-step needs seconds"},
      {{"--fixed-step", "nan"}, "--fixed-step needs seconds"},
      {{"--fixed-step", "5"}, "--fixed-step needs seconds"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--size", "100"}, "--size needs WxH"},
      {{"--size", "5x5"}, "--size needs WxH"},
      {{"--screenshot", ""}, "--screenshot needs a non-empty value"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--scene", ""}, "--scene needs a non-empty value"},
      {{"--scene", "S", "--level", "0"}, "--level needs a whole number"},
      {{"--level", "2"}, "--level needs --scene"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace app
