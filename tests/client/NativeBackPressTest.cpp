// The Android back key asks the Android side to quit; elsewhere it does nothing.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "client/NativeBackPress.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"

namespace clienttest {
namespace {

TEST_F(ClientFixture, BackKeyReleasedOnAndroidCallsQuit) {
  StartHost();
  ASSERT_TRUE(world.RunUntil([] { return GameClient::Client::IsInited(); }));
  world.CreateObject("Back")->AddComponent<GameClient::NativeBackPress>();
  engine::input::InputState input;
  engine::input::Input::Scope scope(input);
  auto pressAndRelease = [&] {
    input.BeginFrame();
    input.PressKey(engine::input::KeyCode::Escape);
    world.Step();
    input.BeginFrame();
    input.ReleaseKey(engine::input::KeyCode::Escape);
    world.Step();
  };
  pressAndRelease();
  EXPECT_FALSE(device.QuitAsked());  // the desktop has no Android back key
  engine::Platform::Of(world).platform = engine::RuntimePlatform::Android;
  pressAndRelease();
  EXPECT_TRUE(device.QuitAsked());
}

}  // namespace
}  // namespace clienttest
