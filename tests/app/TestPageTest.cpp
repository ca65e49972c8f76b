// The test page's button: taps and OK keys click it in the frame they arrive.
#include <gtest/gtest.h>

#include "app/TestPage.h"
#include "engine/audio/CapturingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/render/NullTextureRegistry.h"

namespace app {
namespace {

using engine::input::InputState;
using engine::input::KeyCode;

// Members are built in declaration order, so the textures, the audio backend and the sound service
// must stay above the page that is constructed from them.
struct Page {
  engine::render::NullTextureRegistry textures;
  engine::audio::CapturingAudioBackend backend;
  // The resolver finds every path by adding ".wav" without looking on disk, which is why the click
  // is recorded as "Audio/click.wav".
  engine::audio::SoundService sound{backend, [](std::string_view p) {
                                      return std::optional<std::string>(std::string(p) + ".wav");
                                    }};
  TestPage page{textures, &sound};
  InputState in;
  Size screen{540, 960};
  engine::LogCapture quiet;

  engine::render::Point Centre() {
    Rect b = page.ButtonRect(screen);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // Input is fed between BeginFrame and Update, so the page sees it as belonging to this very
  // frame.
  void Frame(const std::function<void(InputState&)>& feed) {
    in.BeginFrame();
    feed(in);
    page.Update(in, screen);
  }
};

TEST(TestPage, ButtonSitsOnTheFittedCanvas) {
  Page p;
  // The scale here is 960 / 1920 = 0.5, so a width of 420 becomes 210 and the left edge is (540 -
  // 210) / 2 = 165.
  EXPECT_EQ(p.page.ButtonRect({540, 960}), (Rect{165, 730, 210, 81}));
  // A wide screen: scaled to the height, centred.
  Rect wide = p.page.ButtonRect({1920, 1080});
  EXPECT_FLOAT_EQ(wide.width, 420 * 1080 / 1920.f);
  EXPECT_FLOAT_EQ(wide.x + wide.width / 2, 960);
}

TEST(TestPage, ATapOnTheButtonClicksInTheFrameOfTheRelease) {
  Page p;
  p.Frame([&](InputState& in) {
    in.MovePointer(p.Centre());
    in.PressPointer(0);
  });
  EXPECT_EQ(p.page.clicks(), 0);
  EXPECT_TRUE(p.page.pressed());
  p.Frame([&](InputState& in) { in.ReleasePointer(0); });
  EXPECT_EQ(p.page.clicks(), 1);
  EXPECT_EQ(p.backend.Effects(), (std::vector<std::string>{"Audio/click.wav"}));
}

TEST(TestPage, DownAndUpInOneFrameIsAClick) {
  Page p;
  p.Frame([&](InputState& in) {
    in.MovePointer(p.Centre());
    in.PressPointer(0);
    in.ReleasePointer(0);
  });
  EXPECT_EQ(p.page.clicks(), 1);
}

TEST(TestPage, PressesThatStartOrEndOffTheButtonDoNotClick) {
  Page p;
  p.Frame([&](InputState& in) {
    in.MovePointer({5, 5});
    in.PressPointer(0);
  });
  p.Frame([&](InputState& in) {
    in.MovePointer(p.Centre());
    in.ReleasePointer(0);
  });
  // The pointer still rests on the button from the frame before, so this press starts on it and
  // only the release lands outside.
  p.Frame([&](InputState& in) { in.PressPointer(0); });
  p.Frame([&](InputState& in) {
    in.MovePointer({5, 5});
    in.ReleasePointer(0);
  });
  EXPECT_EQ(p.page.clicks(), 0);
}

TEST(TestPage, OkKeysClickOnceAFrame) {
  Page p;
  // Each key is released in a frame of its own, so no key is still down when the next one is
  // pressed.
  for (KeyCode k : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0}) {
    p.Frame([&](InputState& in) { in.PressKey(k); });
    p.Frame([&](InputState& in) { in.ReleaseKey(k); });
  }
  EXPECT_EQ(p.page.clicks(), 3);
  // Game-pad A arrives as JoystickButton0 and Return together: one click.
  p.Frame([&](InputState& in) {
    in.PressKey(KeyCode::JoystickButton0);
    in.PressKey(KeyCode::Return);
  });
  EXPECT_EQ(p.page.clicks(), 4);
  // Both OK keys are still held from the frame before: the unchanged count shows that holding them
  // doesn't click again, and that Space doesn't click at all.
  p.Frame([&](InputState& in) { in.PressKey(KeyCode::Space); });
  EXPECT_EQ(p.page.clicks(), 4);
}

TEST(TestPage, BuildsTextInBothLanguagesAndTheCount) {
  Page p;
  engine::render::DrawList list;
  p.page.Build(list, p.screen);
  std::string all;
  // The newline after each text keeps a search from matching across two commands.
  for (const auto& c : list.Commands())
    if (auto* t = std::get_if<engine::render::TextCommand>(&c)) all += t->text + "\n";
  EXPECT_NE(all.find("Tap me"), std::string::npos);
  EXPECT_NE(all.find("点击"), std::string::npos);
  EXPECT_NE(all.find("Clicks: 0"), std::string::npos);
  // A depth of zero means that every clip pushed while building was popped again.
  EXPECT_EQ(list.ClipDepth(), 0u);
}

}  // namespace
}  // namespace app
