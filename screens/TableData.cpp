/*
 * Loads the skin and theme table, merges it with the stored unlock maps and serves both to the
 * lists. The table is parsed first, because ReadState builds each map from its ids. The unlock
 * methods change a map, report the event and save; the Refresh methods copy table and maps into
 * display rows and pages, so a later unlock shows there only after another refresh. The chosen ids
 * are kept apart from the maps and read from their store at each call.
 */
#include "screens/TableData.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/json/ExtensionMethods.h"
#include "engine/json/Json.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Tools.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/SavedPrefs.h"
#include "game/StatEvent.h"

ENGINE_COMPONENT(TableData, "TableData").field("skin_unlock", &TableData::skin_unlock);

namespace J = QPlugin::Data::Json;
using GameClient::StatEvent;
using QPlugin::Security::PlayerPrefsAES;

TableData* TableData::Instance() {
  if (TableData* t = Ins()) return t;
  engine::World* world = engine::World::Current();
  // With no current world there is nowhere to create the object, so the result can be null and
  // callers have to check it.
  if (!world) return nullptr;
  engine::LogInfo("null TableData");
  engine::Object* go = world->CreateObject("TableData[auto]");
  world->KeepAcrossLoads(go);
  return go->AddComponent<TableData>();
}

void TableData::Awake() {
  Singleton<TableData>::Awake();
  Init();
}

void TableData::Init() {
  // The built-in table is trusted: a broken one fails loudly.
  auto root = Tools::GetLocalJson(skin_unlock);
  if (!root) throw std::runtime_error("[TableData] no table \"" + skin_unlock + "\"");
  InitFromTable(root);
}

TableData::OrderedMap<int, SkinAndThemeData> TableData::ParseTable(
    const QPlugin::Data::Json::JTokenPtr& root) {
  OrderedMap<int, SkinAndThemeData> rows;
  // Each step tests for null and for the right kind before going deeper, so a missing or misshapen
  // level ends in the error below.
  auto values = root && root->IsObject() ? root->At("SkinUnlock") : nullptr;
  values = values && values->IsObject() ? values->At("Values") : nullptr;
  if (!values || !values->IsArray())
    throw std::runtime_error("[TableData] the table has no SkinUnlock.Values");
  for (int i = 0; i < values->Count(); ++i) {
    auto row = values->At(i);
    // One short row fails the whole table; columns after the fourth are ignored.
    if (!row || !row->IsArray() || row->Count() < 4)
      throw std::runtime_error("[TableData] SkinUnlock row " + std::to_string(i) +
                               " is not [id, level, skin, theme]");
    rows.Add(row->At(0)->AsInt(),
             {row->At(1)->AsInt(), row->At(2)->AsString(), row->At(3)->AsString()});
  }
  return rows;
}

void TableData::InitFromTable(const QPlugin::Data::Json::JTokenPtr& root) {
  // ParseTable throws before the assignment, so a bad table leaves the current rows and maps as
  // they were.
  skin_And_theme_data = ParseTable(root);
  _skin_state = ReadState(_skin_key);
  _theme_state = ReadState(_theme_key);
}

// The stored map of `key` completed from the table: an id it lacks gets its first-run state,
// an id the table no longer has is dropped. Damaged text is logged and read as the first run.
TableData::OrderedMap<int, bool> TableData::ReadState(const char* key) const {
  OrderedMap<int, bool> stored;
  const engine::SettingsStore& store = engine::EngineIo::Of(world()).settings();
  // Without a stored key the map stays empty, and every id below falls back to its first-run
  // state.
  if (store.HasKey(key)) {
    try {
      stored = J::ExtensionMethods::DictFromJson_Int_Bool(store.GetString(key));
    } catch (const std::exception& e) {
      engine::LogWarning(std::string("[TableData] stored ") + key + " unreadable: " + e.what());
      stored = {};
    }
  }
  OrderedMap<int, bool> state;
  for (const auto& [id, data] : skin_And_theme_data) {
    const bool* saved = stored.Find(id);
    // A saved value wins, even false for an entry of level 0. Without one, level 0 gives open and
    // level 5 gives locked.
    state.Add(id, saved ? *saved : data.unlock_level == 0);
  }
  return state;
}

void TableData::SaveStates() {
  engine::SettingsStore& store = engine::EngineIo::Of(world()).settings();
  store.SetString(_skin_key, J::ExtensionMethods::DictToJson_Int_Bool(_skin_state)->ToString());
  store.SetString(_theme_key, J::ExtensionMethods::DictToJson_Int_Bool(_theme_state)->ToString());
}

void TableData::OnApplicationPause(bool) {
  SaveStates();
}

void TableData::OnApplicationQuit() {
  SaveStates();
}

// An unlock is written at once, so a crash right after a win or a video cannot take it back.
void TableData::UnlockSkinByLevel(int levelId) {
  bool any = false;
  for (const auto& [id, data] : skin_And_theme_data) {
    // The level must match exactly: winning level 10 opens entries of level 10 and leaves a locked
    // one of level 8 as it is.
    if (data.unlock_level != levelId) continue;
    _skin_state[id] = true;
    any = true;
    StatEvent::Unlock_Wallpaper.Trigger(StatEvent::One("Auto", id));
  }
  // Several entries can share a level; they are saved together in one write, and a level without
  // entries writes nothing.
  if (any) SaveStates();
}

void TableData::UnlockThemeByLevel(int levelId) {
  bool any = false;
  for (const auto& [id, data] : skin_And_theme_data) {
    // Themes use the same rows and levels as skins, but only _theme_state changes here, so opening
    // both for a level takes both calls.
    if (data.unlock_level != levelId) continue;
    _theme_state[id] = true;
    any = true;
    StatEvent::Unlock_SquareTheme.Trigger(StatEvent::One("Auto", id));
  }
  if (any) SaveStates();
}

void TableData::SetSkinUnlock(int skinId) {
  // Keeps an id outside the table out of the map, the event and the save.
  if (!_skin_state.Contains(skinId)) return;
  _skin_state[skinId] = true;
  StatEvent::Unlock_Wallpaper.Trigger(StatEvent::One("AD", skinId));
  SaveStates();
}

void TableData::SetThemeUnlock(int themeId) {
  if (!_theme_state.Contains(themeId)) return;
  _theme_state[themeId] = true;
  StatEvent::Unlock_SquareTheme.Trigger(StatEvent::One("AD", themeId));
  SaveStates();
}

// An id the map lacks counts as locked.
bool TableData::IsSkinUnlock(int id) const {
  const bool* open = _skin_state.Find(id);
  return open && *open;
}

bool TableData::IsThemeUnlock(int id) const {
  const bool* open = _theme_state.Find(id);
  return open && *open;
}

void TableData::RefreshSkinData(int curUseId) {
  _SkinInfos.clear();
  for (const auto& [id, data] : skin_And_theme_data)
    _SkinInfos.push_back({id, data.unlock_level, IsSkinUnlock(id), data.skin_name, id == curUseId});
  // Page k / 9 must exist for every row: 20 skins give 20 / 9 + 1 = 3 pages holding 9, 9 and 2,
  // and no skins give one empty page.
  _SkinGridDatas.assign(_SkinInfos.size() / SkinGridData::kCells + 1, {});
  for (size_t k = 0; k < _SkinInfos.size(); ++k)
    _SkinGridDatas[k / SkinGridData::kCells]._SkinCells.push_back(_SkinInfos[k]);
}

void TableData::RefreshThemeData(int curUseId) {
  _ThemeInfos.clear();
  for (const auto& [id, data] : skin_And_theme_data)
    _ThemeInfos.push_back(
        {id, data.unlock_level, IsThemeUnlock(id), data.theme_name, id == curUseId});
  // The last index divided by kCells never exceeds size / kCells, so the added page keeps each
  // push below in range.
  _ThemeGridDatas.assign(_ThemeInfos.size() / ThemeGridData::kCells + 1, {});
  for (size_t k = 0; k < _ThemeInfos.size(); ++k)
    _ThemeGridDatas[k / ThemeGridData::kCells]._ThemeInfos.push_back(_ThemeInfos[k]);
}

int TableData::CurUseSkinId() const {
  // A result of 0 means either that 0 was chosen, that nothing was saved yet, or that
  // PrefsAvailable is false.
  return PrefsAvailable() ? PlayerPrefsAES::GetInt("CurUseSkinId", 0) : 0;
}

void TableData::SetCurUseSkinId(int id) {
  if (!PrefsAvailable()) return;
  PlayerPrefsAES::SetInt("CurUseSkinId", id);
  PlayerPrefsAES::Store().Save();
}

int TableData::CurUseThemeId() const {
  return PrefsAvailable() ? PlayerPrefsAES::GetInt("CurUseThemeId", 0) : 0;
}

void TableData::SetCurUseThemeId(int id) {
  // When PrefsAvailable is false the choice is dropped without a message, and CurUseThemeId
  // returns 0.
  if (!PrefsAvailable()) return;
  PlayerPrefsAES::SetInt("CurUseThemeId", id);
  PlayerPrefsAES::Store().Save();
}

void TableData::InjectGuidePosRect(
    const std::map<GuideStepType, engine::ui::RectTransform*>& rects) {
  // Merges into the targets already held: a step given again gets the new area, and steps not
  // given keep theirs.
  for (const auto& [step, rect] : rects) _guide_target[step] = rect;
}

engine::ui::RectTransform* TableData::GetGuideTargetRect(GuideStepType stepType) const {
  auto it = _guide_target.find(stepType);
  return it == _guide_target.end() ? nullptr : it->second.Get();
}
