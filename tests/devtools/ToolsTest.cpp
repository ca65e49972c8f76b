// The developer components that work without the overlay: ciphers, stopwatches, the flying
// camera, the mask drivers and the mask read-outs.
#include <gtest/gtest.h>

#include "devtools/AESTest.h"
#include "devtools/CameraFly.h"
#include "devtools/CurtainEffectTest.h"
#include "devtools/DESTest.h"
#include "devtools/DarkHoleTest.h"
#include "devtools/DebugRectMask2D.h"
#include "devtools/DebugStencilInfo.h"
#include "devtools/QuadMaskTest.h"
#include "devtools/StopWatchUtil.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/devtools/DevFixture.h"
#include "ui/mask/DarkHole.h"
#include "ui/mask/QuadMask.h"

namespace devtools_test {
namespace {

using engine::LogLevel;
using engine::Vector3;
using engine::input::KeyCode;

using Tools = DevFixture;

TEST_F(Tools, AesEncryThenDecryGivesTheJsonTextBack) {
  auto* aes = world.CreateObject("AES")->AddComponent<AESTest>();
  aes->toEncry = R"({"coins":120,"name":"tristack"})";
  aes->Encry();
  ASSERT_FALSE(aes->toDecry.empty());
  EXPECT_NE(aes->toDecry, aes->toEncry);
  world.log().Clear();
  aes->Decry();
  EXPECT_TRUE(world.log().Contains(LogLevel::Info, aes->toEncry));
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);

  aes->toEncry = "not json";
  aes->Encry();
  world.log().Clear();
  aes->Decry();
  EXPECT_TRUE(world.log().Contains(LogLevel::Info, "not json"));
  EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);  // the parse error, shown
}

TEST_F(Tools, DesUsesTheKeyTypedIntoTheSceneAndRefusesAWeakOne) {
  auto* des = world.CreateObject("DES")->AddComponent<DESTest>();
  des->key = "k3y!pass";
  des->iv = "vector01";
  des->toEncry = "hello";
  des->Encry();
  ASSERT_EQ(world.log().Count(LogLevel::Error), 0u);
  const std::string cipher = world.log().Entries().back().text;
  des->toDecry = cipher;
  des->Decry();
  EXPECT_EQ(world.log().Entries().back().text, "hello");
  des->key = std::string(8, '\x01');  // a weak DES key
  des->Encry();
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "[DESTest] Encry failed"));
}

TEST(StopWatchUtil, LogsTheNameAndMillisecondsAndRunsANameOnce) {
  engine::LogCapture log;
  TeskUtility::StopWatchUtil::Start("load");
  EXPECT_THROW(TeskUtility::StopWatchUtil::Start("load"), std::invalid_argument);
  const long long ms = TeskUtility::StopWatchUtil::Stop("load");
  EXPECT_TRUE(log.Contains("load : " + std::to_string(ms)));
  EXPECT_FALSE(TeskUtility::StopWatchUtil::IsRunning("load"));
  EXPECT_THROW(TeskUtility::StopWatchUtil::Stop("load"), std::invalid_argument);
}

TEST_F(Tools, CameraFlyMovesAlongItsOwnAxesFasterWithShift) {
  engine::Object* cam = world.CreateObject("Cam");
  cam->SetEulerAngles({0, 90, 0});  // its right is the world's -z, its forward +x
  cam->AddComponent<CameraFly>();
  world.Step();
  const auto fly = [&](bool shift) {
    const Vector3 before = cam->position();
    Frame(
        [&](engine::input::InputState& in) {
          in.SetAxis("Horizontal", 1);
          in.SetAxis("Vertical", 0.5f);
          if (shift) in.PressKey(KeyCode::LeftShift);
        },
        0.5);
    const Vector3 after = cam->position();
    return Vector3{after.x - before.x, after.y - before.y, after.z - before.z};
  };
  const Vector3 slow = fly(false);
  EXPECT_NEAR(slow.x, 2.5f, 1e-4f);   // forward 0.5 × 10 × 0.5 s
  EXPECT_NEAR(slow.z, -5.0f, 1e-4f);  // right 1 × 10 × 0.5 s
  const Vector3 fast = fly(true);
  EXPECT_NEAR(fast.x, 5.0f, 1e-4f);
  EXPECT_NEAR(fast.z, -10.0f, 1e-4f);
}

TEST_F(Tools, HoleTestsPutASquareAroundThePointerOrAWorldPoint) {
  engine::Object* camObject = world.CreateObject("Camera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  engine::Object* holeObject = world.CreateObject("DarkHole", camObject);
  auto* hole = holeObject->AddComponent<Game::DarkHole>();
  hole->cam = cam;
  engine::Object* maskObject = world.CreateObject("Mask", camObject);
  auto* mask = maskObject->AddComponent<QPlugin::QuadMask>();
  mask->Camera = cam;
  auto* quadTest = maskObject->AddComponent<Game::QuadMaskTest>();
  world.CreateObject("Driver")->AddComponent<Game::DarkHoleTest>()->radius = 80;
  Frame([](engine::input::InputState& in) { in.MovePointer({300, 1920 - 400}); });
  Frame();
  // The dark hole's square, centred on the pointer (screen point 300, 400).
  const engine::Rect expected = Game::DarkHoleTest::SquareAround(300, 400, 80);
  EXPECT_FLOAT_EQ(expected.x, 260);
  EXPECT_FLOAT_EQ(expected.y, 360);
  // The same square set by hand gives the same vertices.
  const auto followed = hole->verts;
  hole->Set(expected);
  EXPECT_EQ(hole->verts, followed);
  const auto maskFollowed = mask->verts;
  quadTest->followMouse = false;
  quadTest->worldPos = {0, 0, 0};
  quadTest->worldSize = {100, 100};
  Frame();
  EXPECT_NE(mask->verts, maskFollowed);
  const auto byWorld = mask->verts;
  mask->SetByWorld({0, 0, 0}, {100, 100});
  EXPECT_EQ(mask->verts, byWorld);
}

TEST_F(Tools, CurtainTestRunsTheEffectOnAPress) {
  engine::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::Object* panel = world.CreateObject("Panel", canvas);
  panel->AddComponent<engine::ui::RectTransform>();
  auto* curtain = panel->AddComponent<CurtainEffect>();
  curtain->origin_height = 10;
  curtain->tar_pos_y = 100;
  curtain->tar_height = 500;
  auto* test = world.CreateObject("Test")->AddComponent<CurtainEffectTest>();
  test->_CurtainEffect = curtain;
  Frame();
  EXPECT_FALSE(curtain->isRunning());
  Frame([](engine::input::InputState& in) { in.PressPointer(0); });
  EXPECT_TRUE(curtain->isRunning());
}

TEST_F(Tools, StencilDepthCountsVisibleMasksUpToTheSortingCanvas) {
  engine::Object* root = world.CreateObject("Root");
  root->AddComponent<engine::ui::Canvas>();
  const auto child = [&](engine::Object* parent, const char* name, bool mask) {
    engine::Object* o = world.CreateObject(name, parent);
    o->AddComponent<engine::ui::RectTransform>();
    o->AddComponent<engine::ui::Image>();
    if (mask) o->AddComponent<engine::ui::Mask>();
    return o;
  };
  engine::Object* outer = child(root, "Outer", true);
  engine::Object* sorted = child(outer, "Sorted", true);
  sorted->AddComponent<engine::ui::Canvas>()->overrideSorting = true;
  engine::Object* inner = child(sorted, "Inner", true);
  engine::Object* rectOnly = child(inner, "RectOnly", false);
  rectOnly->AddComponent<engine::ui::RectMask2D>();  // clips, but is no stencil mask
  engine::Object* leaf = child(rectOnly, "Leaf", false);
  auto* info = leaf->AddComponent<DebugStencilInfo>();
  world.Step();
  // Inner and Sorted (the canvas that overrides sorting ends the walk), not Outer.
  EXPECT_EQ(info->stencil_Calc, 2);
  EXPECT_EQ(info->compF, "Disabled");
  inner->SetActive(false);
  EXPECT_EQ(DebugStencilInfo::StencilDepth(*leaf), 1);
  EXPECT_EQ(DebugStencilInfo::CompareName(8), "Always");
  EXPECT_EQ(DebugStencilInfo::OperationName(2), "Replace");
}

TEST_F(Tools, RectMaskReadOutFollowsTheMaskInCanvasSpace) {
  engine::Object* root = world.CreateObject("Root");
  root->AddComponent<engine::ui::Canvas>();
  engine::Object* maskObject = world.CreateObject("Mask", root);
  auto* rt = maskObject->AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({400, 200});
  rt->SetAnchoredPosition({100, 50});
  maskObject->AddComponent<engine::ui::RectMask2D>();
  auto* debug = maskObject->AddComponent<DebugRectMask2D>();
  world.Step();
  ASSERT_TRUE(debug->Mask);
  EXPECT_NEAR(debug->MaskRect.x, -100, 0.5f);
  EXPECT_NEAR(debug->MaskRect.y, -50, 0.5f);
  EXPECT_NEAR(debug->MaskRect.width, 400, 0.5f);
  EXPECT_NEAR(debug->MaskRect.height, 200, 0.5f);
  rt->SetSizeDelta({200, 100});
  world.Step();
  EXPECT_NEAR(debug->MaskRect.width, 200, 0.5f);
}

}  // namespace
}  // namespace devtools_test
