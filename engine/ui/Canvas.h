// A canvas: the root of a UI tree, or a nested canvas inside one. A root canvas sizes its
// rectangle to the screen (divided by its scale factor) and maps its units to the screen:
//   ScreenSpaceOverlay  world units are screen pixels (origin bottom-left), drawn on top of
//                       everything else;
//   ScreenSpaceCamera   placed `planeDistance` in front of `worldCamera` and scaled to fill
//                       its view, so positions are in that camera's world units; sorted with
//                       the renderers of the world by sorting layer and order;
//   WorldSpace          an ordinary object seen by the main camera.
// A nested canvas draws with its parent canvas unless it overrides sorting, in which case its
// sorting layer and order place it among the root canvases.
#pragma once

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kCanvas; }
  void Awake() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  bool overrideSorting = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  // Set by a canvas scaler on the same object (root canvases only); 1 otherwise.
  float scaleFactor = 1;

  bool isRootCanvas() const;
  // The root canvas of this one's tree (itself for a root).
  Canvas* rootCanvas() const;
  int sortingLayerID() const;
  // The layer and order it draws with: its own when root or overriding, else its parent's.
  int renderOrder() const;
  int renderLayer() const;
  // The camera that maps it to the screen, or nullptr for overlay drawing.
  Camera* renderCamera() const;

  // World point (of this canvas's tree) to a screen point, pixels from the bottom-left.
  Vector2 WorldToScreen(Vector3 world) const;
  // Screen point to a world point on the canvas plane.
  Vector3 ScreenToWorld(Vector2 screen) const;
  // Screen pixels per unit of this canvas's own space (for font sizes).
  float PixelScale() const;

  // Fits a root canvas's rectangle and placement to the screen (the layout phase calls it).
  void FitToScreen(float screenWidth, float screenHeight);

  // The canvas a component's object draws in: the nearest one on it or above it.
  static Canvas* Of(const Object& o);
};

// Marks a canvas whose graphics take pointer hits (the hit test honours it on this canvas
// and on the canvases nested inside it).
class GraphicRaycaster : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kRaycaster; }
  bool ignoreReversedGraphics = true;
};

}  // namespace engine::ui
