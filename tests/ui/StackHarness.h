// A World with the UI model, a page-stack root on a canvas and page templates given as JSON
// text by path, for the page stack's tests. Page templates get a MsgTest on their root, so
// every call is read back from the log in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/Canvas.h"
#include "ui/UIMod.h"

namespace uitest {

class StackHarness {
 public:
  StackHarness();

  // A page template at `path` whose root object is `name` with a MsgTest and `extra`
  // components (JSON objects, comma-separated) and `children` (JSON nodes).
  void AddPage(const std::string& path, const std::string& name, const std::string& extra = "",
               const std::string& children = "");
  // The page-stack log lines (" OnUI...") since the last call, and clears the log.
  std::vector<std::string> Events();
  // Instances of the group, in item order.
  static std::vector<engine::Object*> Instances(const QUI::UIGroupPtr& group);
  static int Order(engine::Object* instance);

  engine::testing::World world{{.seed = 3}};
  engine::WorldTweens tweens{world};
  QUI::UIMod<>* root = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  std::map<std::string, std::string> templates;
};

}  // namespace uitest
