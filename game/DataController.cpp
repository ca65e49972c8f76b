/*
 * Holds the player's saved choices, the loaded skin, background and prices, and the state of the
 * running level. Awake reads the settings first, then loads the pictures they select; Save writes
 * the same six values back from the timer and from the disable, pause, focus and quit hooks.
 * InitLevelData clears the cell map, so tiles must register through RegisterCell after it, and
 * Update runs the clock only while isGameStart reads true. Taking and returning tiles goes through
 * levelData, which receives this object as its CellLooks and can recolour tiles by key.
 */
#include "game/DataController.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "game/GameEvents.h"
#include "game/LevelDataError.h"
#include "game/SavedPrefs.h"
#include "game/SpriteAllocation.h"
#include "game/SquareCell.h"
#include "game/SquareConfig.h"

ENGINE_COMPONENT(DataController, "DataController");

using Prefs = QPlugin::Security::PlayerPrefsAES;

namespace {
// Values are found again by these exact strings: under a changed key the next start gets the
// default instead of the player's value.
const char* kSquareIndex = "DataController_strSquareIndex";
const char* kSceneIndex = "DataController_strSceneIndex";
const char* kGameTimes = "DataController_strGameTimes";
const char* kPauseInterStamp = "DataController_strPauseInterStamp";
const char* kIsEvaluate = "DataController_strIsEvaluate";
const char* kEvaluateLevel = "DataController_strEvaluateLevel";
}  // namespace

// Without a registered instance the current world finds or creates one; with no world either, the
// answer is null.
DataController* DataController::Instance() {
  if (DataController* d = Ins()) return d;
  engine::World* world = engine::World::Current();
  return world ? world->FindOrCreateSingle<DataController>("null DataController", "DataController")
               : nullptr;
}

void DataController::Awake() {
  Singleton<DataController>::Awake();
  if (PrefsAvailable()) {
    // The fallbacks repeat the member defaults in the header, so a first run with an empty store
    // starts like a run without one.
    squareIndex = SavedSquareIndex();
    sceneIndex = SavedSceneIndex();
    GameTimes = Prefs::GetInt(kGameTimes, 0);
    PauseInterStamp = Prefs::GetLong(kPauseInterStamp, 0);
    IsEvaluate = Prefs::GetBool(kIsEvaluate, false);
    EvaluateLevel = Prefs::GetInt(kEvaluateLevel, 6);
  } else {
    engine::LogWarning(
        "[DataController] no settings store: starting from defaults, nothing is saved");
  }
  // The autosave first: nothing read below may keep it from running.
  StartTask(AutoSave().Endless());
  // Must follow the settings block, because the two indexes choose what is loaded. A missing skin
  // stays nullopt here and is reported when InitLevelData needs it.
  spritesInLevel = LoadSkin(squareIndex);
  sprite4Scene = LoadBackground(sceneIndex);
  ReadPigConfig();
}

int DataController::SavedSquareIndex() {
  return PrefsAvailable() ? Prefs::GetInt(kSquareIndex, 0) : 0;
}

int DataController::SavedSceneIndex() {
  return PrefsAvailable() ? Prefs::GetInt(kSceneIndex, 0) : 0;
}

void DataController::OnDestroy() {
  Singleton<DataController>::OnDestroy();
  Tools::ClearPool();
}

// Waits before each save, so the values Awake has just read are not written straight back.
engine::Task DataController::AutoSave() {
  while (true) {
    co_await engine::WaitSeconds(60);
    Save();
  }
}

// `pig` is written before the item prices are checked, so a throw can leave it changed and `costs`
// partly filled. A caller that needs all or nothing passes locals, as ReadPigConfig does.
void DataController::ParsePigConfig(const QPlugin::Data::Json::JTokenPtr& root, PigCongig& pig,
                                    std::map<ItemType, int>& costs) {
  if (!root) throw std::runtime_error("there is no \"PigConfig\" resource");
  auto row = root->Get("PigConfig.Values.0");
  if (!row || !row->IsArray() || row->Count() < 7)
    throw std::runtime_error("\"PigConfig\" has no row of seven numbers");
  for (int i = 0; i < 7; ++i)
    if (!row->At(i)->IsNumber())
      throw std::runtime_error("\"PigConfig\": value " + std::to_string(i) +
                               " of its row is not a number");
  pig =
      PigCongig{row->At(0)->AsInt(), row->At(1)->AsInt(), row->At(2)->AsInt(), row->At(3)->AsInt(),
                row->At(4)->AsInt(), row->At(5)->AsInt(), row->At(6)->AsInt()};
  costs.clear();
  auto rows = root->Get("ItemCost.Values");
  // The price table is optional: without it `costs` ends empty, and GetItemCost then answers 0 for
  // any type.
  if (!rows || !rows->IsArray()) return;
  for (int i = 0; i < rows->Count(); ++i) {
    auto r = rows->At(i);
    if (!r || !r->IsArray() || r->Count() < 2 || !r->At(0)->IsNumber() || !r->At(1)->IsNumber())
      throw std::runtime_error("\"PigConfig\": \"ItemCost\" row " + std::to_string(i) +
                               " is not [item type, price]");
    auto type = static_cast<ItemType>(r->At(0)->AsInt());
    // emplace never replaces an entry: rows [2, 100] and [2, 150] leave type 2 at 100.
    if (!costs.emplace(type, r->At(1)->AsInt()).second)
      engine::LogError("[DataController] \"PigConfig\": item type " +
                       std::to_string(static_cast<int>(type)) +
                       " is priced twice; the first price is kept");
  }
}

void DataController::ReadPigConfig() {
  // Built-in data: a broken resource is a broken build, reported loudly (the executable checks
  // it at start); here the defaults stay and the rest of the set-up goes on.
  try {
    // Parsed into locals and handed over only after success, so a throw leaves both members as
    // they were.
    PigCongig pig;
    std::map<ItemType, int> costs;
    ParsePigConfig(Tools::GetLocalJson("PigConfig"), pig, costs);
    pigCongig = pig;
    itemCost = std::move(costs);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[DataController] cannot read \"PigConfig\": ") + e.what() +
                     "; prices and piggy-bank settings keep their defaults");
  }
}

// nullopt means no world, no UI system or no atlas; an atlas without pictures gives an empty
// vector instead.
std::optional<std::vector<engine::ui::SpritePtr>> DataController::LoadSkin(int index) {
  engine::World* world = engine::World::Current();
  engine::ui::UISystem* ui = world ? engine::ui::UISystem::Of(*world) : nullptr;
  if (!ui) return std::nullopt;
  const engine::ui::SpriteAtlas* atlas =
      ui->sprites().LoadAtlas("Atlas/SquareSprite_" + std::to_string(index));
  if (!atlas) return std::nullopt;
  return atlas->sprites();
}

engine::ui::SpritePtr DataController::LoadBackground(int index) {
  engine::World* world = engine::World::Current();
  engine::ui::UISystem* ui = world ? engine::ui::UISystem::Of(*world) : nullptr;
  return ui ? ui->sprites().Load("Theme/i_skin_" + std::to_string(index)) : nullptr;
}

void DataController::Update() {
  if (!isGameStart) return;
  const float dt = world().time().deltaTime;
  // Gametime counts up without a limit while time counts down and stops at zero: with 0.01 s left,
  // a frame of 0.02 s gives 0, not -0.01.
  Gametime += dt;
  time = std::max(0.0f, time - dt);
}

bool DataController::InitLevelData(int level, bool isnewgame) {
  if (!isnewgame) return true;
  isGameStart.Want(false);
  failTimes = 0;
  try {
    const std::vector<Level>& table = SquareConfig::Instance()->LevelData();
    if (table.empty()) throw LevelDataError("the level table has no levels");
    int row = level;
    if (row > static_cast<int>(table.size()) || row < 1) {
      // With a table of 200 levels, 250 becomes row 200 and 0 becomes row 1.
      row = row < 1 ? 1 : static_cast<int>(table.size());
      engine::LogWarning("[DataController] level " + std::to_string(level) +
                         " is not in the table of " + std::to_string(table.size()) +
                         " levels: starting level " + std::to_string(row));
    }
    if (!spritesInLevel)
      throw LevelDataError("tile skin " + std::to_string(squareIndex) + " is missing");
    // Play changes the record through RemoveCell and RevokeCell, so it works on a clone and the
    // shared table stays whole for a replay. Rows count from 1: row 200 is table[199].
    Level copy = table[row - 1].CloneMe();
    auto kinds =
        SpriteAllocation::Allocate(static_cast<int>(spritesInLevel->size()), copy.TotalSprite(),
                                   copy.TotalSquare(), world().random());
    spriteAllocation.clear();
    // k.left indexes the skin's pictures, so it must stay below the size passed to Allocate; the
    // list keeps the picture itself with the number in k.right.
    for (auto& k : kinds) spriteAllocation.emplace_back((*spritesInLevel)[k.left], k.right);
    squareLeft = copy.TotalSquare();
    levelData = std::move(copy);
  } catch (const std::exception& e) {
    // LevelDataError for a table that can't serve the level, JsonException for "Data" text
    // that does not parse: either way no level, and a clear line instead of an abort.
    engine::LogError(std::string("[DataController] cannot start level ") + std::to_string(level) +
                     ": " + e.what());
    // Drops what the try block had already set along with the previous level's cells, so no
    // half-built level remains; with levelData empty, RemoveCell and RevokeCell do nothing.
    levelData.reset();
    spriteAllocation.clear();
    squareLeft = 0;
    cells.clear();
    cellOrder_.clear();
    freeCells_.clear();
    return false;
  }
  // Reached only with a complete level. The bar returns to seven slots, which ends a bought eighth
  // one, and freeCells_ starts empty because no tile of the new level has been eliminated yet.
  for (auto& slot : eliminateArea) slot.Reset();
  eliminateAreaLength = 7;
  eliminateAreaOccupation = 0;
  cells.clear();
  cellOrder_.clear();
  freeCells_.clear();
  time = GAMETIME;
  Gametime = 0;
  return true;
}

// The result is whatever Deal puts in `out`, and stays null if it puts nothing there. The in-order
// flag is set for level 1 alone.
engine::ui::SpritePtr DataController::GetSpriteInAllocation() {
  engine::ui::SpritePtr out;
  const bool inOrder = levelData && levelData->TheLevel() == 1;
  SpriteAllocation::Deal(spriteAllocation, inOrder, world().random(), out);
  return out;
}

// A second tile for the same key is refused and the first stays. cellOrder_ gets a key only when
// the map took it, so it never holds a key twice.
void DataController::RegisterCell(int x, int y, int floor, SquareCell* cell) {
  if (!cells.emplace(CellKey(x, y, floor), engine::Ref<SquareCell>(cell)).second)
    engine::LogWarning("cell 重复");
  else
    cellOrder_.push_back(CellKey(x, y, floor));
}

SquareCell* DataController::CellAt(const CellKey& key) const {
  auto it = cells.find(key);
  return it == cells.end() ? nullptr : it->second.Get();
}

void DataController::SetWhite(const CellKey& key) {
  if (SquareCell* c = CellAt(key)) c->SetWhite();
}

void DataController::SetGray(const CellKey& key) {
  if (SquareCell* c = CellAt(key)) c->SetGray();
}

void DataController::RemoveCell(int x, int y, int floor) {
  if (levelData) levelData->RemoveCell(x, y, floor, *this);
}

void DataController::RevokeCell(int x, int y, int floor) {
  if (levelData) levelData->RevokeCell(x, y, floor, *this);
}

// The level's rule can ask which cells are in the map, but not which are free. A proposed cell
// without a free mark is therefore replaced by the tile's own, which needs no mark because that
// tile already holds it.
SquareCell* DataController::FindRevokeCell(int x, int y, int floor) {
  const CellKey own(x, y, floor);
  CellKey at = own;
  if (levelData)
    at = levelData->FindRevokeCell(x, y, floor,
                                   [this](const CellKey& k) { return cells.count(k) > 0; });
  if (!(at == own) && !IsCellFree(at)) at = own;
  return CellAt(at);
}

SquareCell* DataController::ClaimRevokeCell(int x, int y, int floor) {
  SquareCell* landing = FindRevokeCell(x, y, floor);
  if (landing) {
    const CellKey at(landing->x, landing->y, landing->level);
    const CellKey own(x, y, floor);
    // Booking swaps the two marks: a tile of (1, 1, 2) landing on (3, 2, 2) makes (3, 2, 2) taken
    // and (1, 1, 2) free. Landing on its own cell leaves the marks alone.
    if (!(at == own)) {
      freeCells_.erase(at);
      freeCells_.insert(own);
    }
  }
  return landing;
}

void DataController::AddTime() {
  // Adds 3 to 5 seconds but never goes above GAMETIME: 98 plus 4 gives 100, which keeps GetTimePer
  // at 1 or below.
  time = std::min(GAMETIME, time + world().random().Range(3.0f, 5.0f));
}

int DataController::GetItemCost(ItemType type) const {
  auto it = itemCost.find(type);
  return it == itemCost.end() ? 0 : it->second;
}

void DataController::ChangeSquareIndex(int index) {
  if (index == squareIndex) return;
  squareIndex = index;
  spritesInLevel = LoadSkin(index);
  // The new index is kept, and later saved, even when its skin is missing; the tiles then keep
  // their old pictures.
  if (!isingame || !spritesInLevel) return;
  auto same = [this](const engine::ui::SpritePtr& old) -> engine::ui::SpritePtr {
    if (!old) return old;
    // Pictures are paired by name across skins, so tiles that showed the same picture still match
    // after the change. A name the new skin lacks keeps the old picture.
    for (auto& s : *spritesInLevel)
      if (s && s->name == old->name) return s;
    return old;
  };
  for (auto& [key, ref] : cells)
    if (SquareCell* c = ref.Get()) c->SetSprite(same(c->Sprite()));
  for (auto& slot : eliminateArea)
    if (SquareCell* c = slot.Get()) c->SetSprite(same(c->Sprite()));
}

void DataController::ChangeSceneIndex(int index) {
  if (index == sceneIndex) return;
  sceneIndex = index;
  sprite4Scene = LoadBackground(index);
  // Triggered after sprite4Scene is replaced, so a listener that calls GetSceneImage gets the new
  // background.
  UI::EventManager::SceneChange.Trigger();
}

bool DataController::ShouldEvaluate() const {
  return levelData && EvaluateLevel == levelData->TheLevel() && !IsEvaluate;
}

// ShouldEvaluate compares the played level with EvaluateLevel, so each step names the next level
// at which it can answer true: 6, 16, 46, 106, 206, then -1, which the default branch leaves in
// place.
void DataController::ChangeEvaluteLevel() {
  switch (EvaluateLevel) {
    case 6:
      EvaluateLevel = 16;
      break;
    case 16:
      EvaluateLevel = 46;
      break;
    case 46:
      EvaluateLevel = 106;
      break;
    case 106:
      EvaluateLevel = 206;
      break;
    case 206:
      EvaluateLevel = -1;
      break;
    default:
      break;
  }
}

// A value added here needs a read in Awake under the same key and type, or it is stored but never
// restored.
void DataController::Save() {
  if (!PrefsAvailable()) return;
  Prefs::SetInt(kSquareIndex, squareIndex);
  Prefs::SetInt(kSceneIndex, sceneIndex);
  Prefs::SetInt(kGameTimes, GameTimes);
  Prefs::SetLong(kPauseInterStamp, PauseInterStamp);
  Prefs::SetBool(kIsEvaluate, IsEvaluate);
  Prefs::SetInt(kEvaluateLevel, EvaluateLevel);
}
