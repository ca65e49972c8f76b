// A main board that fails to load after the start-up check ends the game with its error and a
// failing exit code instead of leaving a black screen (a dialog that fails closes again: see the
// page stack's tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "MetaHarness.h"
#include "engine/core/World.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/ModMenu.h"

namespace screenstest {
namespace {

// The shipped templates, but `broken` answers damaged text.
void BreakTemplate(engine::World& world, const std::string& broken) {
  const std::string dir = world.resourcesDir();
  engine::TemplateLibrary::Of(world).ClearCache();
  engine::TemplateLibrary::Of(world).SetSource(
      [dir, broken](std::string_view path) -> std::optional<std::string> {
        if (path == broken) return std::string("{\"name\": ");
        std::ifstream in(std::filesystem::path(dir) / (std::string(path) + ".tmpl.json"));
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      });
}

TEST(PageFailure, AMainBoardThatCannotOpenEndsTheGameWithItsError) {
  MetaHarness h;
  BreakTemplate(h.world, "UI/MainBoard");
  static_cast<UI::ModMenu*>(h.root)->Show();
  EXPECT_TRUE(h.world.application().quitRequested);
  EXPECT_EQ(h.world.application().exitCode, 2);
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error,
                                     "[ModMenu] the main board \"UI/MainBoard\" cannot be opened"));
  EXPECT_EQ(h.bus.Count("MainBoardShow"), 0);  // no sign-in dialog over nothing
}

TEST(PageFailure, AnOpenMainBoardGoesOn) {
  MetaHarness h;
  static_cast<UI::ModMenu*>(h.root)->Show();
  EXPECT_FALSE(h.world.application().quitRequested);
  EXPECT_EQ(h.world.application().exitCode, 0);
  EXPECT_EQ(h.bus.Count("MainBoardShow"), 1);
}

}  // namespace
}  // namespace screenstest
