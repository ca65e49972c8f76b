// Greying of disabled UI graphics with one shared grey material (the "UI/Default-Grey"
// shader). Init makes the material once at start-up; the helpers make it on first use when
// Init has not run.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

class UGUIGrey {
 public:
  // The shared grey material, or none when the shader is missing.
  static engine::ui::MaterialPtr UI_Default_Grey_Mat;

  static void Init();
  // grey: the grey material; else `originMaterial` (none: the default UI material).
  static void SetGreyMaterial(engine::ui::Graphic* graphic, bool grey,
                              engine::ui::MaterialPtr originMaterial = nullptr);
  // The button's interactable flag, and grey on every image of it and its children when off.
  static void SetBtnDisableGrey(engine::ui::Button* button, bool enable);
  static bool IsGrey(const engine::ui::Graphic* graphic);

 private:
  static inline bool initialised_ = false;
};
