// Every shipped page template and scene must prepare and instantiate cleanly: each reference,
// binding and asset path resolving, through the same lookup the game uses.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLint.h"
#include "engine/testing/World.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/ResourceSources.h"

namespace {

TEST(ShippedTemplates, EveryTemplatePreparesAndInstantiates) {
  engine::testing::World world;
  QPlugin::Localization::InstallResourceSources(world);
  // Pages open after start-up has loaded the texts; every key a page names must be there.
  QPlugin::Localization::Localization::Init(QPlugin::Localization::LanguageEnum::en);
  LString::LoadAll();
  engine::ui::UISystem::Ensure(world);
  // The texts loaded as start-up loads them, so every text key of a page must resolve.
  QPlugin::Localization::Localization::Init(QPlugin::Localization::LanguageEnum::en);
  LString::Load_ZelvoText();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
  auto problems = engine::LintTemplates(world, TRISTACK_RESOURCES_DIR);
  for (const auto& p : problems) ADD_FAILURE() << p.path << ": " << p.message;
}

TEST(ShippedTemplates, EverySceneLoads) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(TRISTACK_RESOURCES_DIR)) {
    std::string file = entry.path().generic_string();
    const std::string suffix = ".scene.json";
    if (file.size() < suffix.size() ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix))
      continue;
    std::string name = fs::relative(entry.path(), TRISTACK_RESOURCES_DIR).generic_string();
    name.resize(name.size() - suffix.size());
    engine::testing::World world;
    QPlugin::Localization::InstallResourceSources(world);
    engine::ui::UISystem::Ensure(world);
    EXPECT_TRUE(world.LoadScene(name)) << name;
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << name;
  }
}

// A checkout on a case-insensitive file system keeps one of two paths that differ only in
// case: every shipped file must have a path of its own whatever the case.
TEST(ShippedTemplates, NoTwoFilesDifferOnlyInCase) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(TRISTACK_RESOURCES_DIR)) {
    std::string name = fs::relative(entry.path(), TRISTACK_RESOURCES_DIR).generic_string();
    std::string folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto [it, fresh] = seen.emplace(folded, name);
    EXPECT_TRUE(fresh) << name << " and " << it->second << " differ only in case";
  }
}

}  // namespace

// A component type whose file the program doesn't link has no description: the templates
// naming it would fail. Every module's registration must find every one of its types.
TEST(ShippedTemplates, EveryRegisteredTypeHasItsDescriptionLinked) {
  for (const std::string& name : engine::MissingComponentRecipes()) ADD_FAILURE() << name;
}
