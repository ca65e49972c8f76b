/*
 * Gives the back button two triggers, a pointer click and the Android escape key, that end in the
 * same ModMenu call. The key is polled each frame and acts on the press, not while held.
 */
#include "screens/MenuBackBtn.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::MenuBackBtn, "MenuBackBtn")
    .field("respondToEscapeKey", &UI::MenuBackBtn::respondToEscapeKey);

namespace UI {

void MenuBackBtn::Update() {
  if (!respondToEscapeKey || !engine::Platform::Of(world()).IsAndroid()) return;
  if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) ModMenu::BackOne();
}

void MenuBackBtn::OnPointerClick(engine::ui::PointerEventData&) {
  ModMenu::BackOne();
}

}  // namespace UI
