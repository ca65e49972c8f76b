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

// The hot-update origin is parsed: https anywhere, http only when the parsed host is this
// machine, and nothing but scheme, host and port.
TEST(AppOptions, HotUpdateOriginIsReadAsAUrl) {
  struct Case {
    const char* origin;
    const char* kept;  // nullptr: refused
  };
  const Case cases[] = {
      {"https://games.example.org", "https://games.example.org"},
      {"HTTPS://Games.Example.org:8443/", "HTTPS://Games.Example.org:8443"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://127.1.2.3", "http://127.1.2.3"},
      {"http://LOCALHOST:9", "http://LOCALHOST:9"},
      {"http://[::1]:80", "http://[::1]:80"},
      {"http://127.0.0.1.invalid", nullptr},
      {"http://localhost.invalid", nullptr},
      {"http://localhost@evil.example", nullptr},
      {"http://127.0.0.1@evil.example", nullptr},
      {"http://127.0.0.1:80@evil.example", nullptr},
      {"http://evil.example#127.0.0.1", nullptr},
      {"http://0127.0.0.1", nullptr},
      {"http://128.0.0.1", nullptr},
      {"http://example.org", nullptr},
      {"https://example.org/path", nullptr},
      {"https://example.org:0", nullptr},
      {"https://example.org:", nullptr},
      {"https://", nullptr},
      {"ftp://127.0.0.1", nullptr},
      {"file:///etc", nullptr},
      {"localhost", nullptr},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions({"--hot-update", c.origin});
    if (c.kept) {
      ASSERT_TRUE(r.options) << c.origin << ": " << r.error;
      EXPECT_EQ(r.options->hotUpdate, c.kept);
    } else {
      EXPECT_FALSE(r.options) << c.origin;
      EXPECT_NE(r.error.find("--hot-update needs an https origin (or http on this machine), not '" +
                             std::string(c.origin) + "': "),
                std::string::npos)
          << r.error;
    }
  }
  auto r = ParseOptions({"--hot-update", "http://127.0.0.1.invalid"});
  EXPECT_NE(r.error.find("'127.0.0.1.invalid' is not it"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace app
