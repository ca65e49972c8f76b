#include "game/BuiltinDataCheck.h"

#include <exception>
#include <map>

#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/LevelTable.h"
#include "game/LevelsService.h"

namespace {

// The file a logical path stands for, for the message; the logical path when there is none.
std::string FileOf(engine::World& world, std::string_view path, engine::ResourceKind kind) {
  auto file = engine::EngineIo::Of(world).resources().Resolve(path, kind);
  return file ? file->string() : "\"" + std::string(path) + "\" (missing)";
}

// Runs `check`; an exception becomes one line naming the table's file.
template <typename Fn>
void Table(engine::World& world, std::string_view path, std::vector<std::string>& problems,
           Fn&& check) {
  try {
    check();
  } catch (const std::exception& e) {
    problems.push_back("built-in table " + FileOf(world, path, engine::ResourceKind::Text) +
                       " is broken: " + e.what());
  }
}

}  // namespace

std::vector<std::string> BuiltinDataCheck::Run(engine::World& world) {
  std::vector<std::string> problems;
  Table(world, "Data", problems, [] {
    auto root = Tools::GetLocalJson("Data");
    if (!root) throw std::runtime_error("there is no such resource");
    auto floors = LevelTable::ParseFloors(root);
    if (LevelTable::ParseLevels(root, floors).empty()) throw std::runtime_error("no levels");
  });
  Table(world, "Levels", problems, [] {
    auto root = Tools::GetLocalJson("Levels");
    if (!root) throw std::runtime_error("there is no such resource");
    UI::LevelsService levels;
    levels.LoadFrom(root);
  });
  Table(world, "PigConfig", problems, [] {
    PigCongig pig;
    std::map<ItemType, int> costs;
    DataController::ParsePigConfig(Tools::GetLocalJson("PigConfig"), pig, costs);
  });

  engine::ui::UISystem* ui = engine::ui::UISystem::Of(world);
  if (!ui) return problems;
  engine::Resources& resources = engine::EngineIo::Of(world).resources();
  // A picture set whose sheet does not load draws every sprite blank.
  auto checkAtlas = [&](const std::string& path, const char* what) {
    const engine::ui::SpriteAtlas* atlas = ui->sprites().LoadAtlas(path);
    if (!atlas || atlas->sprites().empty()) {
      problems.push_back(std::string("built-in ") + what + " " +
                         FileOf(world, path, engine::ResourceKind::Atlas) + " is broken");
      return;
    }
    const auto& first = atlas->sprites().front();
    // Waits for a picture still being read: the check is of its pixels, not its header.
    if (first->texture == engine::render::kNoTexture || !ui->textures() ||
        !ui->textures()->Readable(first->texture))
      problems.push_back(std::string("built-in ") + what + " " +
                         FileOf(world, first->texturePath, engine::ResourceKind::Picture) +
                         " cannot be read");
  };
  // The pictures this start shows (the saved skin and background, the game's own set), not
  // every skin: each sheet loaded stays in memory, and the others load when chosen. A saved
  // index without a picture set is saved data, not a broken build (the level start says so).
  const std::string skin =
      "Atlas/SquareSprite_" + std::to_string(DataController::SavedSquareIndex());
  const std::string background =
      "Theme/i_skin_" + std::to_string(DataController::SavedSceneIndex());
  // Asked for together first, big pictures are read side by side; each check below waits
  // for its own.
  if (resources.Exists(skin, engine::ResourceKind::Atlas)) ui->sprites().LoadAtlas(skin);
  if (resources.Exists("Atlas/GameUI", engine::ResourceKind::Atlas))
    ui->sprites().LoadAtlas("Atlas/GameUI");
  if (resources.Exists(background, engine::ResourceKind::Picture)) ui->sprites().Load(background);
  if (resources.Exists(skin, engine::ResourceKind::Atlas)) checkAtlas(skin, "tile picture");
  if (!resources.Exists("Atlas/SquareSprite_0", engine::ResourceKind::Atlas))
    problems.push_back("built-in tile pictures \"Atlas/SquareSprite_0\" are missing");
  if (resources.Exists("Atlas/GameUI", engine::ResourceKind::Atlas))
    checkAtlas("Atlas/GameUI", "game picture");
  auto readable = [&](const engine::ui::SpritePtr& s) {
    return s && (!ui->textures() || ui->textures()->Readable(s->texture));
  };
  if (resources.Exists(background, engine::ResourceKind::Picture) &&
      !readable(ui->sprites().Load(background)))
    problems.push_back("built-in background picture " +
                       FileOf(world, background, engine::ResourceKind::Picture) +
                       " cannot be read");
  return problems;
}
