// Screen fitting by the numbers: the fitting table, the bars, the safe area, and the guards
// for screens without a size or a safe area.
#include <algorithm>
#include <cmath>

#include "UiFxFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/fit/CameraUtil.h"
#include "ui/fit/ScreenFit.h"

namespace uifx_test {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// The main canvas with a 1080 x 1920 scaler, a fit with its game area, bars and safe area.
class Fit : public UiFx {
 protected:
  Fit() {
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    fitObject = world.CreateObject("Fit", canvasObject);
    auto* rt = fitObject->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    fitObject->SetActive(false);  // references first, as a template sets them
    fit = fitObject->AddComponent<UI::ScreenFit>();
    fit->Canvas = canvas;
    fit->GameArea = Rect(fitObject, "GameArea", {1080, 1920});
    fit->SafeArea = Rect(&fit->GameArea->object(), "SafeArea", {1080, 1920});
    fit->TopEdge = Edge("Top", {0, 1}, {1, 1}, {0.5f, 1});
    fit->BottomEdge = Edge("Bottom", {0, 0}, {1, 0}, {0.5f, 0});
    fit->LeftEdge = Edge("Left", {0, 0}, {0, 1}, {0, 0.5f});
    fit->RightEdge = Edge("Right", {1, 0}, {1, 1}, {1, 0.5f});
  }
  RectTransform* Edge(const char* name, Vector2 min, Vector2 max, Vector2 pivot) {
    auto* r = Rect(fitObject, name, {0, 0});
    r->SetAnchors(min, max);
    r->SetPivot(pivot);
    r->SetSizeDelta({0, 0});
    return r;
  }
  void Start(int w, int h) {
    world.screen().SetSize(w, h);
    fitObject->SetActive(true);
    world.Steps(2);
  }
  bool Shown(const engine::Ref<RectTransform>& r) { return r->object().activeSelf(); }

  engine::Object* fitObject;
  UI::ScreenFit* fit;
};

TEST_F(Fit, TheFittingTable) {
  struct Row {
    int w, h;
    float scale;                 // how many canvas units a pixel is (1 / canvas scale factor)
    float topBottom, leftRight;  // bar sizes, 0 = hidden
    Vector2 game;
  };
  const Row rows[] = {
      {1080, 2400, 1, 31, 0, {1080, 2338.56f}},
      {1600, 1920, 1, 0, 80, {1440, 1920}},
      {2048, 1536, 1.25f, 0, 560, {1440, 1920}},
      {1080, 1920, 1, 0, 0, {1080, 1920}},
  };
  constexpr int kNotch = 200;  // pixels at the top of each screen outside its safe area
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
    fit->fited = false;
    fit->lastSize = {0, 0};
    world.screen().SetSize(r.w, r.h, engine::Rect(0, 0, r.w, r.h - kNotch));
    fitObject->SetActive(true);
    world.Steps(2);
    ASSERT_TRUE(fit->fited);
    // The safe area's top, in canvas units from the game area's centre: the notch's edge
    // (half the screen less the notch, scaled), or the game area's own top when that is lower.
    const RectTransform* safe = fit->SafeArea.Get();
    const float safeTop =
        safe->anchoredPosition().y + safe->size().y * safe->object().localScale().y / 2;
    EXPECT_NEAR(safeTop, std::min(r.game.y / 2, (r.h / 2.0f - kNotch) * r.scale), 1e-2f);
    EXPECT_NEAR(fit->GameArea->size().x, r.game.x, 1e-2f);
    EXPECT_NEAR(fit->GameArea->size().y, r.game.y, 1e-2f);
    EXPECT_EQ(Shown(fit->TopEdge), r.topBottom > 0);
    EXPECT_EQ(Shown(fit->BottomEdge), r.topBottom > 0);
    EXPECT_EQ(Shown(fit->LeftEdge), r.leftRight > 0);
    EXPECT_EQ(Shown(fit->RightEdge), r.leftRight > 0);
    if (r.topBottom > 0) {
      EXPECT_FLOAT_EQ(fit->TopEdge->size().y, r.topBottom);
      EXPECT_FLOAT_EQ(fit->BottomEdge->size().y, r.topBottom);
    }
    if (r.leftRight > 0) {
      EXPECT_FLOAT_EQ(fit->LeftEdge->size().x, r.leftRight);
      EXPECT_FLOAT_EQ(fit->RightEdge->size().x, r.leftRight);
    }
    EXPECT_TRUE(
        world.log().Contains("ScreenFit: " + std::to_string(r.w) + " x " + std::to_string(r.h)));
  }
}

TEST_F(Fit, ExactlyTheTallLimitShowsThinBars) {
  Start(1125, 2436);
  EXPECT_TRUE(Shown(fit->TopEdge));
  EXPECT_LE(fit->TopEdge->size().y, 1.0f);
  EXPECT_NEAR(fit->GameArea->size().x, 1080, 1e-3f);
}

TEST_F(Fit, TheSafeAreaShrinksUniformlyIntoTheNotchFreePart) {
  // A phone with a 300 px notch at the top and a 200 px home bar at the bottom.
  world.screen().SetSize(1125, 2436, engine::Rect(0, 200, 1125, 2436 - 200 - 300));
  fitObject->SetActive(true);
  world.Steps(2);
  const float scale = 1080.0f / 1125.0f;
  const float safeH = (2436 - 200 - 300) * scale;  // inside the game area (2338.56 tall)
  RectTransform* safe = fit->SafeArea.Get();
  const float s = safeH / 1920;  // width fits (1080), the height is short
  EXPECT_NEAR(safe->object().localScale().x, s, 1e-5f);
  EXPECT_NEAR(safe->size().x, 1080 / s, 1e-2f);
  EXPECT_NEAR(safe->size().y, 1920, 1e-2f);
  // Its centre sits between the two insets.
  EXPECT_NEAR(safe->anchoredPosition().y, (200 - 300) * 0.5f * scale, 1e-2f);
}

TEST_F(Fit, WithoutBottomMarginTheSafeAreaReachesTheBottom) {
  fit->BottomMargin = false;
  world.screen().SetSize(1125, 2436, engine::Rect(0, 200, 1125, 2436 - 200 - 300));
  fitObject->SetActive(true);
  world.Steps(2);
  RectTransform* safe = fit->SafeArea.Get();
  const auto corners = safe->GetWorldCorners();
  const auto game = fit->GameArea->GetWorldCorners();
  EXPECT_NEAR(corners[0].y, game[0].y, 1e-2f);  // bottom edge on the game area's
  EXPECT_LT(corners[1].y, game[1].y - 100);     // top still below the notch
}

TEST_F(Fit, ARotationFitsAgainAndAnUnchangedSizeLogsNothing) {
  Start(1080, 1920);
  world.log().Clear();
  // Fitting again on the same screen size (a change of the fit's own rectangle, a re-enable)
  // neither logs nor redoes the layout: the game area keeps a size set by hand.
  fitObject->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
  fit->GameArea->SetSizeDelta({10, 10});
  fitObject->SetActive(false);
  fitObject->SetActive(true);
  world.Steps(2);
  EXPECT_FALSE(world.log().Contains("ScreenFit:"));
  EXPECT_EQ(fit->GameArea->sizeDelta(), (Vector2{10, 10}));
  world.screen().SetSize(1920, 1080);
  world.Steps(2);
  EXPECT_TRUE(world.log().Contains("ScreenFit: 1920 x 1080"));
  EXPECT_TRUE(Shown(fit->LeftEdge));
  EXPECT_NEAR(fit->GameArea->size().x, 1440, 1e-2f);
}

TEST_F(Fit, InvertedLimitsAreReportedEveryFrameAndNothingFits) {
  fit->Tall = {3, 4};
  fit->Wide = {1125, 2436};
  Start(1080, 1920);
  EXPECT_FALSE(fit->fited);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(world.log().Contains("ScreenFit: Tall rate < Wide rate!"));
}

TEST_F(Fit, AScreenWithoutASizeWaitsInsteadOfDividingByZero) {
  Start(0, 0);
  EXPECT_FALSE(fit->fited);
  world.screen().SetSize(1080, 1920);
  world.Steps(2);
  EXPECT_TRUE(fit->fited);
  EXPECT_FALSE(std::isnan(fit->GameArea->size().x));
}

TEST_F(Fit, AnEmptySafeAreaKeepsTheWholeGameAreaWithoutNaN) {
  world.screen().SetSize(1080, 1920, engine::Rect(0, 0, 0, 0));
  fitObject->SetActive(true);
  world.Steps(2);
  ASSERT_TRUE(fit->fited);
  RectTransform* safe = fit->SafeArea.Get();
  for (float v : {safe->size().x, safe->size().y, safe->object().localScale().x})
    EXPECT_FALSE(std::isnan(v));
  EXPECT_FLOAT_EQ(safe->object().localScale().x, 1.0f);
  EXPECT_EQ(safe->size(), (Vector2{1080, 1920}));
  EXPECT_TRUE(world.log().Contains("empty safe area"));
}

TEST_F(Fit, InsIsTheLastCreatedAndClearedOnDestroy) {
  Start(1080, 1920);
  EXPECT_EQ(UI::ScreenFit::Ins(), fit);
  world.Destroy(fitObject);
  EXPECT_EQ(UI::ScreenFit::Ins(), nullptr);
}

TEST(CameraUtil, ScreenCentredPixelsUseIntegerHalves) {
  engine::testing::World world{{.screenWidth = 1081, .screenHeight = 1921}};
  using WexUtil::Camera::CameraUtil;
  EXPECT_EQ(CameraUtil::UiLocalPosToScreenPos({0, 0, 0}), (engine::Vector3{540, 960, 0}));
  EXPECT_EQ(CameraUtil::UiLocalPosToScreenPos({10, -20, 5}), (engine::Vector3{550, 940, 0}));
  EXPECT_EQ(UI::ScreenFit::GetMainGameViewSize(), (Vector2{1081, 1921}));
}

TEST(CameraUtil, WorldPositionsComeOutScreenCentredAndCarryOverToTheUiCamera) {
  engine::testing::World world{{.screenWidth = 1080, .screenHeight = 1920}};
  using WexUtil::Camera::CameraUtil;
  engine::Object* camObject = world.CreateObject("WorldCam");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 10;  // 96 pixels a unit
  camObject->SetPosition({0, 0, -10});
  engine::Object* target = world.CreateObject("Target");
  target->SetPosition({1, 2, 0});
  EXPECT_EQ(CameraUtil::WorldPosToUiPos(cam, target), (engine::Vector3{96, 192, 0}));
  engine::Object* uiObject = world.CreateObject("UiCam");
  auto* uiCam = uiObject->AddComponent<engine::Camera>();
  uiCam->orthographicSize = 5;
  uiObject->SetPosition({100, 0, -10});
  const engine::Vector3 p = CameraUtil::ToUIPosScreen(uiCam, cam, target);
  EXPECT_NEAR(p.x, 100.5f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_EQ(CameraUtil::UiWorldPosToUiLocalPos(uiCam, p).x, 96);
}

}  // namespace
}  // namespace uifx_test
