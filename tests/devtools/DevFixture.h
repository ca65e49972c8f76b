// A headless World with the UI model and an input state the test feeds, for the developer
// components: the developer scenes load from the repository's resources.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/template/SceneLoader.h"
#include "engine/testing/World.h"
#include "engine/ui/UISystem.h"

namespace devtools_test {

class DevFixture : public ::testing::Test {
 protected:
  explicit DevFixture(int height = 1920) : world{{.seed = 5, .screenHeight = height}} {
    engine::InstallTemplateScenes(world);
    engine::ui::UISystemOptions options;
    options.input = &input;
    engine::ui::UISystem::Install(world, std::move(options));
    inputHook = world.AddFrameHook(engine::FramePhase::Input, [this] {
      input.BeginFrame();
      input.SetScreenSize({static_cast<float>(world.screen().width()),
                           static_cast<float>(world.screen().height())});
      if (feed) feed(input);
      feed = nullptr;
    });
  }

  // Runs one frame in which `f` feeds the input.
  void Frame(std::function<void(engine::input::InputState&)> f = nullptr, double dt = -1) {
    feed = std::move(f);
    world.Step(dt);
  }

  engine::input::InputState input;
  engine::input::Input::Scope scope{input};
  engine::testing::World world;
  std::function<void(engine::input::InputState&)> feed;
  engine::Subscription inputHook;
};

}  // namespace devtools_test
