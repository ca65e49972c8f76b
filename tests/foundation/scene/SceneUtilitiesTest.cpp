/*
 * Checks the small scene helpers against a World: functions that change or search objects, and
 * components that act when they are created, when they start or after a delay. The function tests
 * call the helper and read the object back at once, without running the World. The component tests
 * depend on order: fields have to be set before the moment the component reads them, which is
 * activation for LoadPrefabOnAwake and the first step for CameraLayerCull. Failures mostly show as
 * log lines and default results, so several tests look into the World's log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "foundation/scene/AutoDestroy.h"
#include "foundation/scene/CameraLayerCull.h"
#include "foundation/scene/CommonPlayerSetting.h"
#include "foundation/scene/DestroyOnAwake.h"
#include "foundation/scene/DontDestroyThis.h"
#include "foundation/scene/GameObjectExtension.h"
#include "foundation/scene/LayerUtility.h"
#include "foundation/scene/LoadPrefabOnAwake.h"
#include "foundation/scene/TransformExtensionMethods.h"
#include "tests/foundation/resources/ResTestKit.h"

using TeskUtility::LayerUtility;
using T = TeskUtility::TransformExtensionMethods;

namespace {

// World positions and angles go through float arithmetic, so they are compared with a small
// tolerance; values that are only stored are compared exactly.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(TransformExtensionMethods, ReplaceOneComponent) {
  engine::testing::World world;
  engine::Object* parent = world.CreateObject("P");
  // The parent's offset makes local and world positions differ, so a setter that mixed up the two
  // would be noticed.
  parent->SetLocalPosition({10, 0, 0});
  engine::Object* o = world.CreateObject("O", parent);
  o->SetLocalPosition({1, 2, 3});
  T::SetLocalPositionX(*o, 5);
  EXPECT_EQ(o->localPosition(), engine::Vector3(5, 2, 3));
  T::SetLocalPositionY(*o, 6);
  T::SetLocalPositionZ(*o, 7);
  EXPECT_EQ(o->localPosition(), engine::Vector3(5, 6, 7));
  T::SetPositionX(*o, 0);
  // World x = 0 under a parent at x = 10 is local x = -10, while y and z keep their values.
  ExpectNear(o->localPosition(), {-10, 6, 7});
  T::SetPositionY(*o, 1);
  T::SetPositionZ(*o, 2);
  ExpectNear(o->position(), {0, 1, 2});

  T::SetLocalEulerAngleZ(*o, 90);
  ExpectNear(o->localEulerAngles(), {0, 0, 90});
  T::SetEulerAngleZ(*o, 45);
  ExpectNear(o->eulerAngles(), {0, 0, 45});
  T::SetLocalScaleX(*o, 2);
  T::SetLocalScaleY(*o, 3);
  T::SetLocalScaleZ(*o, 4);
  EXPECT_EQ(o->localScale(), engine::Vector3(2, 3, 4));
  T::SetUniformLocalScale(*o, 0.5f);
  EXPECT_EQ(o->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
  T::ResetLocal(*o);
  EXPECT_EQ(o->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(o->localScale(), engine::Vector3::one());
  ExpectNear(o->localEulerAngles(), {0, 0, 0});
}

TEST(TransformExtensionMethods, CounteractLocalScale) {
  engine::testing::World world;
  engine::Object* root = world.CreateObject("Root");
  root->SetLocalScale({0.5f, 1, 1});
  engine::Object* parent = world.CreateObject("Parent", root);
  parent->SetLocalScale({2, 2, 2});
  engine::Object* o = world.CreateObject("O", parent);
  // The scales of all ancestors multiply: x is 0.5 * 2 = 1, y and z are 1 * 2 = 2. The helper sets
  // the inverse, (1, 0.5, 0.5), which brings the world scale to 1. Looking at the parent alone
  // would give 0.5 for x.
  ExpectNear(T::CounteractLocalScale(*o), {1, 0.5f, 0.5f});
  ExpectNear(o->lossyScale(), {1, 1, 1});
  parent->SetLocalScale({0, 2, 2});  // a zero scale is left out, not divided by
  engine::Vector3 s = T::CounteractLocalScale(*o);
  EXPECT_TRUE(std::isfinite(s.x));
}

TEST(TransformExtensionMethods, FindInChildrenAndFindOrCreate) {
  engine::testing::World world;
  engine::Object* root = world.CreateObject("Panel");
  engine::Object* a = world.CreateObject("ButtonA", root);
  engine::Object* hidden = world.CreateObject("Label", root);
  // The inactive Label is a direct child and the active one lies a level deeper, so the search has
  // to pass over the closer match.
  hidden->SetActive(false);
  engine::Object* deep = world.CreateObject("Label", a);
  EXPECT_EQ(T::FindInAllChild(*root, "Panel"), root);  // the object itself
  EXPECT_EQ(T::FindInAllChild(*root, "Label"), deep);  // inactive ones are skipped
  // FindInAllChild wants the whole name; the fuzzy form accepts a part anywhere in it, such as
  // "ton" in "ButtonA".
  EXPECT_EQ(T::FindInAllChild(*root, "Lab"), nullptr);
  EXPECT_EQ(T::FindInAllChildFuzzy(*root, "Lab"), deep);
  EXPECT_EQ(T::FindInAllChildFuzzy(*root, "ton"), a);
  EXPECT_EQ(T::FindInAllChildFuzzy(*root, "zzz"), nullptr);

  // The name may be a path, with "/" leading from child to child.
  EXPECT_EQ(T::FindOrCreate(*root, "ButtonA/Label"), deep);
  engine::Object* made = T::FindOrCreate(*root, "New");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->parent(), root);
  EXPECT_EQ(made->name(), "New");
  // Asking again finds the object made before, so repeated calls add no duplicates.
  EXPECT_EQ(T::FindOrCreate(*root, "New"), made);

  T::DestroyAllChildren(*root);
  // The children are gone at once, with no World step in between.
  EXPECT_EQ(root->childCount(), 0u);
}

TEST(TransformExtensionMethods, ScreenPositionThroughTheMainCamera) {
  engine::testing::World world({.screenWidth = 1000, .screenHeight = 2000});
  engine::Object* o = world.CreateObject("O");
  EXPECT_EQ(T::ScreenPos(*o).x, 0);  // no camera
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  // Neither object has been moved, so the target sits at the camera's own position, and the result
  // is the middle of the screen: 1000 / 2 = 500 and 2000 / 2 = 1000.
  engine::Vector2 p = T::ScreenPos(*o);
  EXPECT_NEAR(p.x, 500, 1e-3);
  EXPECT_NEAR(p.y, 1000, 1e-3);
  // The rate is the screen position divided by the screen size, here 500 / 1000 and 1000 / 2000.
  engine::Vector2 rate = T::ScreenPosRate(*o);
  EXPECT_NEAR(rate.x, 0.5, 1e-6);
  EXPECT_NEAR(rate.y, 0.5, 1e-6);
}

TEST(LayerUtility, IndexesAndMasks) {
  engine::testing::World world;
  // With several bits set the highest one counts: bits 3 and 5 give 5.
  EXPECT_EQ(LayerUtility::GetLayerIndex((1 << 3) | (1 << 5)), 5);
  EXPECT_EQ(LayerUtility::GetLayerIndex(1), 0);
  EXPECT_EQ(LayerUtility::GetLayerIndex(1 << 30), 30);
  EXPECT_EQ(LayerUtility::GetLayerIndex(0), -1);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "获取layermask的序号时出错"));
  // Bit 31 is the sign bit, so this mask is negative as a 32-bit integer and has no index, just
  // like 0.
  EXPECT_EQ(LayerUtility::GetLayerIndex(static_cast<std::int32_t>(0x80000000u)), -1);
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(5), 32);
  // An index of 32 or more wraps around: 37 - 32 = 5, and 1 << 5 is 32.
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(37), 32);

  engine::Object* g = world.CreateObject("G");
  engine::Object* c = world.CreateObject("C", g);
  engine::Object* cc = world.CreateObject("CC", c);
  // SetLayer takes a mask, not an index: 1 << 4 puts the object on layer 4. Children keep their
  // layer unless a recursive form is used.
  LayerUtility::SetLayer(*g, 1 << 4);
  EXPECT_EQ(g->layer(), 4);
  EXPECT_EQ(c->layer(), 0);
  LayerUtility::SetLayerRecursion(*g, 1 << 7);
  EXPECT_EQ(cc->layer(), 7);
  // This form takes the index itself, so 2 means layer 2 and not the mask for layer 1.
  LayerUtility::SetLayerRecursionByIndex(*g, 2);
  EXPECT_EQ(cc->layer(), 2);
  LayerUtility::SetLayer(*g, 0);  // -1 is refused by the engine
  EXPECT_EQ(g->layer(), 2);
}

TEST(GameObjectExtension, GetOrAddAndArrival) {
  engine::testing::World world;
  engine::Object* g = world.CreateObject("G");
  auto* cam = GameObjectExtension::GetOrAddComponent<engine::Camera>(*g);
  EXPECT_EQ(GameObjectExtension::GetOrAddComponent<engine::Camera>(*g), cam);
  // With the second value at 1.0 the first may lie somewhat above it: 1.4 still counts as arrived,
  // 1.6 does not.
  EXPECT_TRUE(NavmeshAgentExtension::IsArrive({1.4f, 1.0f}));
  EXPECT_FALSE(NavmeshAgentExtension::IsArrive({1.6f, 1.0f}));
}

TEST(AutoDestroy, FollowsGameTimeOrRealTime) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore ? "real time" : "game time");
    engine::testing::World world;
    // At scale 0 game time stands still while real time goes on, which separates the two settings.
    world.SetTimeScale(0);
    engine::Object* o = world.CreateObject("Fx");
    auto* ad = o->AddComponent<TeskUtility::AutoDestroy>();
    ad->delay = 1;
    ad->ignoreTimeScale = ignore;
    // The raw pointer is no use after the object is destroyed; the Ref can still be asked and then
    // reports none.
    engine::Ref<engine::Object> ref = o;
    world.Steps(30, 0.05);  // 1.5 s of real time, no game time
    // The delay is 1 s and 1.5 s of real time have passed, so only the object that ignores the
    // time scale is gone.
    EXPECT_EQ(ref.IsNone(), ignore);
    world.SetTimeScale(1);
    // Another 1.5 s, now with game time running, also outlasts the delay of the other object.
    world.Steps(30, 0.05);
    EXPECT_TRUE(ref.IsNone());
  }
}

TEST(SceneComponents, ActWhenCreated) {
  engine::testing::World world;
  engine::Object* o = world.CreateObject("Placeholder");
  engine::Ref<engine::Object> ref = o;
  // The object is destroyed before AddComponent returns, so neither `o` nor the returned component
  // may be used afterwards.
  o->AddComponent<TeskUtility::DestroyOnAwake>();
  EXPECT_TRUE(ref.IsNone());

  engine::Object* keep = world.CreateObject("Keep");
  keep->AddComponent<Game::DontDestroyThis>();
  EXPECT_EQ(keep->sceneId(), 0);  // the keep-across-loads scene

  auto* settings = world.CreateObject("Settings")->AddComponent<TeskUtility::CommonPlayerSetting>();
  (void)settings;
  EXPECT_EQ(world.application().targetFrameRate, 60);
  EXPECT_TRUE(world.application().neverSleep);
}

TEST(CameraLayerCull, BuildsTheDistancesOnStart) {
  engine::testing::World world;
  engine::Object* o = world.CreateObject("Camera");
  auto* camera = o->AddComponent<engine::Camera>();
  // Layer 3 is not in the list below; its old value has to become 0, which shows that the whole
  // array is rebuilt.
  camera->layerCullDistances[3] = 99;
  auto* cull = o->AddComponent<TeskUtility::CameraLayerCull>();
  EXPECT_EQ(TeskUtility::CameraLayerCull::Ins(), cull);
  // Layer 5 appears twice and the last entry wins: 40 * 1.5 = 60. Layer 8 gets 20 * 1.5 = 30, and
  // layer 40 is logged.
  cull->LayerCull = {{5, 100}, {8, 20}, {5, 40}, {40, 1}};
  TeskUtility::CameraLayerCull::Bias = 1.5f;
  world.Step();
  // Bias is static, so it is put back after the step that reads it; otherwise 1.5 would carry over
  // to later tests in the same process.
  TeskUtility::CameraLayerCull::Bias = 1.0f;
  EXPECT_EQ(camera->layerCullDistances[3], 0);
  EXPECT_EQ(camera->layerCullDistances[5], 60);
  EXPECT_EQ(camera->layerCullDistances[8], 30);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "layer 40 is outside 0..31"));
}

TEST(LoadPrefabOnAwake, TemplatesThenResourcePathsAndStopsAtAMissingOne) {
  restest::Sandbox box;
  box.Builtin("Fx/Spark.tmpl.json", R"({"name": "Spark"})");
  box.Builtin("Fx/Glow.tmpl.json", R"({"name": "Glow"})");
  box.DownloadedBundle("Fx_!_Glow", {{"Glow.tmpl.json", R"({"name": "GlowDownloaded"})"}});
  engine::Object* holder = box.world.CreateObject("Holder");
  // Switched off while the component is set up, so that it does not wake before its lists are
  // filled; SetActive(true) then starts the loading.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<TeskUtility::LoadPrefabOnAwake>();
  loader->_asParent = true;
  loader->Prefabs = {engine::TemplateRef{"Fx/Spark"}};
  loader->PrefabsInRes = {"Fx/Glow", "Fx/Missing", "Fx/Spark"};
  holder->SetActive(true);
  // One child comes from Prefabs and one from PrefabsInRes. Loading ends at "Fx/Missing", so the
  // "Fx/Spark" behind it is never made.
  ASSERT_EQ(holder->childCount(), 2u);
  EXPECT_EQ(holder->GetChild(0)->name(), "Spark");
  // Templates follow the same rule as other resources: the downloaded bundle comes before the
  // built-in file.
  EXPECT_EQ(holder->GetChild(1)->name(), "GlowDownloaded");
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, "no template at \"Fx/Missing\""));
}

// LayerCull comes from a template as a list of records; a wrong member is the template's error.
TEST(CameraLayerCull, LayerCullIsSetFromATemplate) {
  engine::testing::World world;
  auto& lib = engine::TemplateLibrary::Of(world);
  auto proto = lib.PrepareText(R"({"name": "Camera", "components": [
      {"type": "CameraLayerCull", "props": {"LayerCull": [
          {"Layer": 5, "Distance": 100}, {"Distance": 20}, {"Layer": 8}]}}]})",
                               "CameraCull");
  ASSERT_TRUE(proto);
  engine::Object* o = lib.Instantiate(*proto);
  ASSERT_TRUE(o);
  auto* cull = o->GetComponent<TeskUtility::CameraLayerCull>();
  ASSERT_TRUE(cull);
  ASSERT_EQ(cull->LayerCull.size(), 3u);
  EXPECT_EQ(cull->LayerCull[0].Layer, 5);
  EXPECT_EQ(cull->LayerCull[0].Distance, 100);
  EXPECT_EQ(cull->LayerCull[1].Layer, 0);  // left out: the default
  EXPECT_EQ(cull->LayerCull[1].Distance, 20);
  EXPECT_EQ(cull->LayerCull[2].Layer, 8);

  // An unknown member, a value of the wrong type and an entry that is no record; each one makes
  // the whole template fail, not just that entry.
  for (const char* bad : {R"([{"Layer": 5, "Range": 1}])", R"([{"Layer": "five"}])", R"([3])"}) {
    const std::string text =
        std::string(
            R"({"name": "C", "components": [{"type": "CameraLayerCull", "props": {"LayerCull": )") +
        bad + "}}]}";
    EXPECT_FALSE(lib.PrepareText(text, "Bad")) << bad;
  }
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "unknown member \"Range\""));
}
