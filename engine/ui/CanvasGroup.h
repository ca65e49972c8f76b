// Group alpha and input switches for a subtree: alpha multiplies every graphic below;
// interactable false makes the widgets below non-interactable; blocksRaycasts false lets
// pointer hits pass through the graphics below. ignoreParentGroups stops the walk up.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class CanvasGroup : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kGroup; }
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Products over the enabled groups on `o` and above it.
  static float GroupAlpha(const Object& o);
  static bool GroupsAllowInteraction(const Object& o);
  static bool GroupsBlockRaycasts(const Object& o);

 private:
  friend struct ComponentTypes;
  float alpha_ = 1;
};

}  // namespace engine::ui
