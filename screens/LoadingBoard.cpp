#include "screens/LoadingBoard.h"

#include <any>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::LoadingBoard, "LoadingBoard");

namespace UI {

void LoadingBoard::Show(const std::string& sceneName, Callback onStart, Callback onFinish) {
  ModMenu* menu = ModMenu::Ins();
  if (!menu) {
    engine::LogError("[LoadingBoard] no menu root to load " + sceneName);
    return;
  }
  menu->Overlay(std::vector<std::string>{"UI/LoadingBoard"},
                QUI::UIArgs{sceneName, std::move(onStart), std::move(onFinish)});
}

void LoadingBoard::OnUIShow(const QUI::UIArgs& args) {
  // Arguments of another type than Show passes are a caller's mistake: nothing is loaded.
  const auto* scene = args.size() > 0 ? std::any_cast<std::string>(&args[0]) : nullptr;
  if (!scene) {
    engine::LogError("[LoadingBoard] no scene name in its arguments");
    return;
  }
  const auto* onStart = args.size() > 1 ? std::any_cast<Callback>(&args[1]) : nullptr;
  Callback onFinish;
  if (args.size() > 2)
    if (const auto* f = std::any_cast<Callback>(&args[2])) onFinish = *f;
  if (onStart && *onStart) (*onStart)();
  // The overlay may be gone with the old scene by the time the load ends, and a page of the
  // new scene may be on top: only this overlay is closed, and only if it still exists. A load
  // that failed closes it too, so that the player is not left behind it.
  engine::Ref<engine::Object> self(&object());
  world().LoadSceneAsync(*scene, [self, onFinish = std::move(onFinish)](bool) {
    if (engine::Object* o = self.Get()) QUI::UIStack::CloseGroupOf(*o);
    if (onFinish) onFinish();
  });
}

}  // namespace UI
