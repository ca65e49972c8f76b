// Every control of every shipped page can take the focus: each button, toggle, slider and
// text field carries a focus item and lies under a focus root once its page is built (the
// grid cells under the root of the page that lists them). The board's tiles carry none.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/ResourceSources.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

namespace {

// Not pages: the tiles, effects and sound, the grid cells (checked inside their pages' lists
// at run time), the developer page and the finger itself.
const std::set<std::string> kNotPages = {"UI/SquareCell", "UI/StarFly",     "UI/AudioManager",
                                         "UI/AlphaBG",    "UI/AlphaBg",     "UI/AlphaBGBlock",
                                         "UI/TestPage",   "UI/FocusFinger", "UI/CommonTip",
                                         "UI/LevelItem",  "UI/SkinGrid",    "UI/ThemeGrid"};
const std::set<std::string> kCells = {"UI/LevelItem", "UI/SkinGrid", "UI/ThemeGrid"};

TEST(FocusMarks, EveryControlOfEveryPageCarriesAFocusItemUnderARoot) {
  namespace fs = std::filesystem;
  engine::testing::World world;
  QPlugin::Localization::InstallResourceSources(world);
  QPlugin::Localization::Localization::Init(QPlugin::Localization::LanguageEnum::en);
  LString::LoadAll();
  engine::ui::UISystem::Ensure(world);
  auto& library = engine::TemplateLibrary::Of(world);
  int controls = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TRISTACK_RESOURCES_DIR) / "UI")) {
    std::string file = entry.path().filename().string();
    const std::string suffix = ".tmpl.json";
    if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix)
      continue;
    const std::string path = "UI/" + file.substr(0, file.size() - suffix.size());
    if (kNotPages.count(path) && !kCells.count(path)) continue;
    engine::Object* page = library.Instantiate(path);
    ASSERT_NE(page, nullptr) << path;
    for (auto* control : page->GetComponentsInChildren<engine::ui::Selectable>(true)) {
      ++controls;
      auto* item = control->object().GetComponent<QPlugin::Focus::FocusItem>();
      EXPECT_NE(item, nullptr) << path << ": " << control->name() << " has no focus item";
      if (!kCells.count(path)) {
        EXPECT_NE(control->object().GetComponentInParent<QPlugin::Focus::FocusRoot>(), nullptr)
            << path << ": " << control->name() << " lies under no focus root";
      }
    }
    world.Destroy(page);
  }
  EXPECT_GT(controls, 50);
}

}  // namespace
