// Grey graphics.
#include "ui/widgets/UGUIGrey.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"

engine::ui::MaterialPtr UGUIGrey::UI_Default_Grey_Mat;

void UGUIGrey::Init() {
  if (initialised_) return;
  // Set before the shader is looked up, so a missing shader is logged once and not searched for
  // again.
  initialised_ = true;
  const engine::ui::Shader* shader = engine::ui::Shader::Find("UI/Default-Grey");
  if (shader == nullptr) {
    engine::LogError("没有找到UI/Default-Grey，你是否移除了它?");
    return;
  }
  UI_Default_Grey_Mat = std::make_shared<engine::ui::Material>(shader);
  UI_Default_Grey_Mat->name = "UI/Default-Grey";
}

void UGUIGrey::SetGreyMaterial(engine::ui::Graphic* graphic, bool grey,
                               engine::ui::MaterialPtr originMaterial) {
  if (graphic == nullptr) return;
  Init();
  // If the shader was missing, the grey material is null and the graphic gets the default UI
  // material.
  graphic->SetMaterial(grey ? UI_Default_Grey_Mat : std::move(originMaterial));
}

void UGUIGrey::SetBtnDisableGrey(engine::ui::Button* button, bool enable) {
  if (button == nullptr) return;
  button->SetInteractable(enable);
  // Switching the button on passes null, so its images end on the default UI material, whatever
  // they had before.
  for (engine::ui::Image* image : button->object().GetComponentsInChildren<engine::ui::Image>(true))
    SetGreyMaterial(image, !enable, nullptr);
}

bool UGUIGrey::IsGrey(const engine::ui::Graphic* graphic) {
  // The shared material is tested for null first; otherwise, before Init or without the shader, a
  // graphic with no material would compare equal and count as grey.
  return graphic != nullptr && UI_Default_Grey_Mat && graphic->material() == UI_Default_Grey_Mat;
}
