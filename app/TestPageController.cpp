// The test page's clicks.
#include "app/TestPageController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace app {

bool TestPageController::Attach() {
  engine::Object* b = object().Find("Button");
  engine::Object* c = object().Find("Counter");
  auto* clickable = b ? b->GetComponent<engine::ui::Button>() : nullptr;
  // Everything is checked before a member is set or a listener added, so a failed Attach changes
  // nothing.
  if (!clickable || !c || !c->GetComponent<engine::ui::Text>()) return false;
  button = b;
  counter = c->GetComponent<engine::ui::Text>();
  // The listener holds a Ref instead of a bare `this`, and does nothing once the component can no
  // longer be reached through it.
  engine::Ref<TestPageController> self(this);
  clickable->onClick.AddListener([self] {
    if (TestPageController* me = self.Get()) me->OnOkClick();
  });
  return true;
}

void TestPageController::Update() {
  auto* es = engine::ui::EventSystem::current();
  // Steps in only when nothing is selected, so a selection made elsewhere is left alone.
  if (es && !es->currentSelectedGameObject() && button) es->SetSelectedGameObject(button.Get());
}

void TestPageController::OnOkClick() {
  // Counts even when the text is gone or no sound is set.
  ++clicks_;
  engine::LogInfo("[TestPage] button clicked (" + std::to_string(clicks_) + ")");
  if (auto* text = counter.Get())
    text->SetText("Clicks: " + std::to_string(clicks_) + " · 点击 " + std::to_string(clicks_) +
                  " 次");
  if (sound_) sound_->PlayOneShot("Audio/click");
}

}  // namespace app
