/*
 * Sets up a world whose page templates come from an in-memory map, with a page-stack root on a
 * canvas to open them. AddPage fills the map, the stack loads from it by path, and Events reads
 * back what the pages logged.
 */
#include "StackHarness.h"

#include "engine/template/TemplateLibrary.h"
#include "engine/ui/UISystem.h"

namespace uitest {

StackHarness::StackHarness() {
  engine::ui::UISystem::Ensure(world);
  // The map is searched at each request, so pages added after construction are found. An unknown
  // path yields no template.
  engine::TemplateLibrary::Of(world).SetSource(
      [this](std::string_view path) -> std::optional<std::string> {
        auto it = templates.find(std::string(path));
        if (it == templates.end()) return std::nullopt;
        return it->second;
      });
  engine::Object* o = world.CreateObject("MainMenu");
  canvas = o->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = 100;
  root = o->AddComponent<QUI::UIMod<>>();
}

void StackHarness::AddPage(const std::string& path, const std::string& name,
                           const std::string& extra, const std::string& children) {
  // The comma is written only when there are extra components, since a trailing one would be
  // invalid JSON.
  templates[path] = "{ \"name\": \"" + name +
                    "\", \"rect\": { \"anchorMin\": [0, 0], \"anchorMax\": [1, 1] }, "
                    "\"components\": [ { \"type\": \"MsgTest\" }" +
                    (extra.empty() ? "" : ", " + extra) + " ], \"children\": [" + children + "] }";
}

std::vector<std::string> StackHarness::Events() {
  std::vector<std::string> out;
  for (const auto& e : world.log().Entries())
    if (e.text.find(" OnUI") != std::string::npos) out.push_back(e.text);
  // Clears the whole log, so check other messages before calling this.
  world.log().Clear();
  return out;
}

std::vector<engine::Object*> StackHarness::Instances(const QUI::UIGroupPtr& group) {
  std::vector<engine::Object*> out;
  for (auto& item : group->Items) out.push_back(item.Instance.Get());
  return out;
}

int StackHarness::Order(engine::Object* instance) {
  auto* c = instance->GetComponent<engine::ui::Canvas>();
  return c ? c->sortingOrder : -1;
}

}  // namespace uitest
