// The test page's clicks.
#include "app/TestPageController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

namespace app {

ENGINE_COMPONENT(TestPageController, "TestPageController")
    .field("Counter", &TestPageController::counter)
    .field("Button", &TestPageController::button)
    .method("OnOkClick", &TestPageController::OnOkClick);

void TestPageController::Update() {
  auto* es = engine::ui::EventSystem::current();
  if (es && !es->currentSelectedGameObject() && button) es->SetSelectedGameObject(button.Get());
}

void TestPageController::OnOkClick() {
  ++clicks_;
  engine::LogInfo("[TestPage] button clicked (" + std::to_string(clicks_) + ")");
  if (auto* text = counter.Get())
    text->SetText("Clicks: " + std::to_string(clicks_) + " · 点击 " + std::to_string(clicks_) +
                  " 次");
  if (sound_) sound_->PlayOneShot("Audio/click");
}

}  // namespace app
