// The assembled backend, headless: pictures, text, drawing, screenshot, input polling.
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessTarget.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/support/TempPath.h"

namespace engine::sdl {
namespace {

TEST(SdlBackend, HeadlessFrameEndsInAScreenshot) {
  BackendOptions o;
  o.window.headless = true;
  o.window.width = 120;
  o.window.height = 200;
  o.sound = false;
  auto backend = SdlBackend::Create(o);
  ASSERT_TRUE(backend);
  EXPECT_TRUE(backend->headless());
  // Headless was asked for here, so it does not count as a fallback.
  EXPECT_FALSE(backend->FellBackToHeadless());
  EXPECT_EQ(backend->OutputSize(), (render::Size{120, 200}));
  // Headless there is no screen to keep awake: the switch is only recorded.
  EXPECT_FALSE(backend->ScreenKeptAwake());
  backend->KeepScreenAwake(true);
  EXPECT_TRUE(backend->ScreenKeptAwake());
  backend->KeepScreenAwake(false);
  EXPECT_FALSE(backend->ScreenKeptAwake());
  EXPECT_EQ(backend->RendererName(), "software");

  auto px = testing::Solid(4, 4, 0, 0, 255, 255);
  auto id = backend->textures().Create("blue", 4, 4, px.rgba);
  EXPECT_GT(backend->text().MeasureWidth("hello", 20, ""), 10);

  input::InputState state;
  // The frame is begun before polling; PollInput then hands the output size to the state, which is
  // checked below.
  state.BeginFrame();
  PollResult r = backend->PollInput(state);
  EXPECT_FALSE(r.quit);
  EXPECT_EQ(state.screenSize(), (render::Size{120, 200}));

  render::DrawList list;
  // The blue picture is stretched over the left half only, so x = 10 reads blue and x = 100 still
  // shows the red clear colour.
  list.AddRect({0, 0, 60, 200}, render::Color{}, id);
  backend->Render(list, render::Color{1, 0, 0, 1});
  // Pixels are read before Present, because SDL does not keep the back buffer's contents valid
  // after presenting.
  auto frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(testing::Pixel(*frame, 10, 10)[2], 255);
  EXPECT_EQ(testing::Pixel(*frame, 100, 10)[0], 255);
  const auto path = (::tests::UniqueTempPath("tristack-backend-shot.png")).string();
  // The saved file is loaded again, which shows that it is a readable picture of the right width.
  ASSERT_TRUE(backend->Screenshot(path));
  auto back = LoadPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 120);
  backend->Present();
  backend->EndFrame();
  std::filesystem::remove(path);
  // No sound asked for: a silent backend that accepts everything.
  EXPECT_TRUE(backend->audio().PlayEffect("/nowhere.wav", 1));
}

TEST(SdlBackend, AFullScreenOpaqueFirstQuadReplacesTheClear) {
  BackendOptions o;
  o.window.headless = true;
  o.window.width = 20;
  o.window.height = 20;
  o.sound = false;
  auto backend = SdlBackend::Create(o);
  ASSERT_TRUE(backend);
  // Both quads are opaque green over a red clear; only the first covers all 20 × 20 pixels.
  render::DrawList full, half;
  full.AddRect({0, 0, 20, 20}, render::Color{0, 1, 0, 1});
  half.AddRect({0, 0, 10, 20}, render::Color{0, 1, 0, 1});
  backend->Render(full, render::Color{1, 0, 0, 1});
  EXPECT_EQ(testing::Pixel(*backend->ReadPixels(), 15, 5)[1], 255);
  // The previous frame left the whole target green. If the clear were dropped for this half-width
  // quad too, x = 15 would still read green, so red there proves that the clear ran.
  backend->Render(half, render::Color{1, 0, 0, 1});  // not covering: cleared to red
  auto px = *backend->ReadPixels();
  EXPECT_EQ(testing::Pixel(px, 15, 5)[0], 255);
  EXPECT_EQ(testing::Pixel(px, 5, 5)[1], 255);
}

}  // namespace
}  // namespace engine::sdl
