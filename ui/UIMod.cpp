#include "ui/UIMod.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"

namespace QUI {

namespace {
// Two backdrops are named "UI/AlphaBg" and "UI/AlphaBG": as files in one folder they would
// differ only in case, and a checkout on a case-insensitive file system would keep one of
// them. The second is stored in a folder of its own and found there under its own name.
std::string_view StoredAs(std::string_view name) {
  if (name == "UI/AlphaBG") return "UI/Backdrops/AlphaBG";
  return name;
}
}  // namespace

engine::PrototypePtr UIMod<void>::GetPrefab(std::string_view name) {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  return engine::TemplateLibrary::Of(*world).Get(StoredAs(name));
}

std::vector<engine::PrototypePtr> UIMod<void>::Resolve(const std::vector<std::string>& names) {
  std::vector<engine::PrototypePtr> templates;
  templates.reserve(names.size());
  for (const auto& name : names) {
    engine::PrototypePtr prefab = GetPrefab(name);
    if (!prefab) {
      engine::LogError("[UIStack] no page template \"" + name + "\": nothing was opened");
      return {};
    }
    templates.push_back(std::move(prefab));
  }
  return templates;
}

UIGroupPtr UIMod<void>::Cover(const std::vector<std::string>& names, bool /*destroyBefore*/,
                              const UIArgs& args) {
  auto templates = Resolve(names);
  if (templates.size() != names.size()) return nullptr;
  return UIStack::Cover(templates, false, args);
}

UIGroupPtr UIMod<void>::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
  auto templates = Resolve(names);
  if (templates.size() != names.size()) return nullptr;
  return UIStack::Overlay(templates, args);
}

engine::Object* UIMod<void>::Spawn(std::string_view name) {
  engine::PrototypePtr prefab = GetPrefab(name);
  if (!prefab) {
    engine::LogError("[UIStack] no template \"" + std::string(name) + "\" to spawn");
    return nullptr;
  }
  return UIPool::Spawn(prefab);
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::UIMod<>, "UIMod").base<QUI::UIStack>();
