#include "screens/BuiltinDataCheck.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/json/Json.h"
#include "engine/render/DrawCommand.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "game/DataController.h"
#include "game/LevelTable.h"
#include "game/LevelsService.h"
#include "screens/GiftItem.h"
#include "screens/MiscConfig.h"
#include "screens/SignData.h"
#include "screens/SpinDialog.h"
#include "screens/TableData.h"

namespace {

namespace fs = std::filesystem;
namespace J = QPlugin::Data::Json;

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

J::JTokenPtr Need(std::string_view path) {
  auto root = Tools::GetLocalJson(path);
  if (!root) throw std::runtime_error("there is no such resource");
  return root;
}

// The tables the game reads, each through the reader the game uses (they throw on a shape
// they can't use). Their files are not parsed a second time by the walk below.
void CheckTables(engine::World& world, std::vector<std::string>& problems) {
  Table(world, "Data", problems, [] {
    auto root = Need("Data");
    auto floors = LevelTable::ParseFloors(root);
    if (LevelTable::ParseLevels(root, floors).empty()) throw std::runtime_error("no levels");
  });
  Table(world, "Levels", problems, [] {
    auto root = Need("Levels");
    UI::LevelsService levels;
    levels.LoadFrom(root);
  });
  Table(world, "PigConfig", problems, [] {
    PigCongig pig;
    std::map<ItemType, int> costs;
    DataController::ParsePigConfig(Tools::GetLocalJson("PigConfig"), pig, costs);
  });
  Table(world, "SpinData", problems, [] { UI::SpinDialog::LoadPrizes(); });
  Table(world, "SignData", problems, [] { UI::SignData::LoadTable(); });
  Table(world, "GiftData", problems, [] {
    auto rows = Need("GiftData");
    if (!rows->IsArray() || rows->Count() == 0) throw std::runtime_error("no gift rows");
    for (int i = 0; i < rows->Count(); ++i) {
      if (!rows->At(i)->IsObject()) throw std::runtime_error("a row is not an object");
      UI::GiftItem::FromJson(rows->At(i));
    }
  });
  Table(world, "SkinUnlock", problems, [] { TableData::ParseTable(Need("SkinUnlock")); });
  Table(world, "MiscConfig", problems, [] { UI::MiscConfig::Parse(Need("MiscConfig")); });
}

const std::set<std::string, std::less<>> kReadTables = {
    "Data", "Levels", "PigConfig", "SpinData", "SignData", "GiftData", "SkinUnlock", "MiscConfig"};

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A picture set's description names its sprites and a PNG picture next to it. The sheets of
// the sets this start does not show are not read whole: each would stay in memory.
void CheckAtlasDescription(const fs::path& file) {
  auto root = J::JToken::Parse(ReadAll(file));
  if (!root || !root->IsObject()) throw std::runtime_error("it is not an object");
  auto texture = root->At("texture");
  if (!texture || !texture->IsString()) throw std::runtime_error("\"texture\" is missing");
  auto sprites = root->At("sprites");
  if (!sprites || !sprites->IsArray() || sprites->Count() == 0)
    throw std::runtime_error("it has no sprites");
  const fs::path picture = file.parent_path() / texture->AsString();
  if (picture.filename() != texture->AsString())
    throw std::runtime_error("\"texture\" is not a file next to it");
  std::ifstream in(picture, std::ios::binary);
  char head[8] = {};
  if (!in.read(head, sizeof head) || std::string_view(head, 8) != "\x89PNG\r\n\x1a\n")
    throw std::runtime_error("its picture " + picture.string() + " is not a PNG");
}

// A page template that did not prepare: its file, the first reason the library gave, and the
// sub-templates it blames (a page using a broken part fails with it: only the part is named).
struct TemplateFailure {
  std::string file;
  std::string why;
  bool ownFault = false;
  std::vector<std::string> blamed;
};

// Prepares the template at logical path `path` as the pages do; the library's error lines
// become the failure, its other lines are said as they would have been.
// `reasons`: the first error line seen for each template path, kept across calls (a part
// prepared first inside the page using it is not prepared again, nor logged, on its own turn).
std::optional<TemplateFailure> PrepareTemplate(engine::TemplateLibrary& templates,
                                               const std::string& path, const fs::path& file,
                                               std::map<std::string, std::string>& reasons) {
  bool ok;
  std::vector<engine::LogEntry> lines;
  {
    engine::LogCapture capture;
    ok = templates.Get(path) != nullptr;
    lines = capture.Entries();
  }
  TemplateFailure failure{file.string(), "", false, {}};
  static constexpr std::string_view kSub = "the sub-template '";
  for (const auto& e : lines) {
    if (e.level != engine::LogLevel::Error) {
      engine::Log(e.level, e.text);
      continue;
    }
    static constexpr std::string_view kHead = "[Template] ";
    if (e.text.rfind(kHead, 0) == 0) {
      const size_t stop = e.text.find_first_of(": ", kHead.size());
      reasons.emplace(e.text.substr(kHead.size(), stop - kHead.size()), e.text);
    }
    const size_t at = e.text.find(kSub);
    const size_t end = at == std::string::npos ? at : e.text.find('\'', at + kSub.size());
    if (end != std::string::npos && e.text.rfind("[Template] " + path + ":", 0) == 0)
      failure.blamed.push_back(e.text.substr(at + kSub.size(), end - at - kSub.size()));
    else if (e.text.rfind("[Template] " + path + ":", 0) == 0)
      failure.ownFault = true;
  }
  if (ok) return std::nullopt;
  auto reason = reasons.find(path);
  failure.why = reason != reasons.end() ? reason->second : "it does not prepare";
  if (failure.blamed.empty()) failure.ownFault = true;
  return failure;
}

// Every JSON text of the resources folder: templates prepared, picture sets described, the
// rest parsed. `skip`: logical paths of picture sets checked whole elsewhere.
void CheckEveryFile(engine::World& world, const std::set<std::string>& skip,
                    std::vector<std::string>& problems) {
  const fs::path root = engine::EngineIo::Of(world).resources().Root();
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(
           root, fs::directory_options::follow_directory_symlink, ec);
       !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file(ec) && EndsWith(it->path().filename().string(), ".json"))
      files.push_back(it->path());
  std::sort(files.begin(), files.end());  // the same order of lines on every machine
  engine::TemplateLibrary& templates = engine::TemplateLibrary::Of(world);
  std::map<std::string, TemplateFailure> broken;  // by logical path
  std::map<std::string, std::string> reasons;
  for (const fs::path& file : files) {
    // Lexically: the folder may hold links, which must not be followed out of it here.
    const std::string rel = file.lexically_relative(root).generic_string();
    try {
      if (EndsWith(rel, ".tmpl.json")) {
        const std::string path = rel.substr(0, rel.size() - 10);
        if (auto failure = PrepareTemplate(templates, path, file, reasons)) broken[path] = *failure;
      } else if (EndsWith(rel, ".atlas.json")) {
        if (!skip.count(rel.substr(0, rel.size() - 11))) CheckAtlasDescription(file);
      } else if (!kReadTables.count(rel.substr(0, rel.size() - 5))) {
        J::JToken::Parse(ReadAll(file));
      }
    } catch (const std::exception& e) {
      problems.push_back("built-in file " + file.string() + " is broken: " + e.what());
    }
  }
  for (const auto& [path, failure] : broken) {
    bool named = failure.ownFault;
    for (const std::string& part : failure.blamed) named |= !broken.count(part);
    if (named)
      problems.push_back("built-in template " + failure.file + " is broken: " + failure.why);
  }
}

}  // namespace

std::vector<std::string> BuiltinDataCheck::Run(engine::World& world) {
  std::vector<std::string> problems;
  CheckTables(world, problems);
  const std::string skin =
      "Atlas/SquareSprite_" + std::to_string(DataController::SavedSquareIndex());
  CheckEveryFile(world, {skin, "Atlas/GameUI"}, problems);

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
