// The skin and theme table "SkinUnlock" with its two unlock maps and the chosen skin and
// theme. Each entry has an id, an unlock level and the names of its skin (the background) and
// its theme (the tile pictures); skins and themes unlock separately, by winning the entry's
// level or by a completed rewarded video. The maps live in the engine's plain settings store
// ("skin_key", "theme_key", as DictToJson_Int_Bool text), written when the application pauses,
// resumes or quits and after each unlock; the chosen ids in the enciphered store
// ("CurUseSkinId", "CurUseThemeId"), written at once. It also keeps the tutorial's target
// areas. An entry added to the table after the maps were first stored gets its first-run
// state (open exactly when its unlock level is 0).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/JToken.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Singleton.h"
#include "screens/GuideStepType.h"
#include "screens/SkinAndThemeData.h"
#include "screens/SkinGridData.h"
#include "screens/ThemeGridData.h"

class TableData : public Singleton<TableData> {
 public:
  template <typename K, typename V>
  using OrderedMap = QPlugin::Data::Json::OrderedMap<K, V>;

  // The instance, else a new persistent one on "TableData[auto]" (logged "null TableData").
  static TableData* Instance();

  std::string skin_unlock = "SkinUnlock";  // the table's text resource
  std::vector<SkinGridData> _SkinGridDatas;
  std::vector<ThemeGridData> _ThemeGridDatas;
  static constexpr const char* _skin_key = "skin_key";
  static constexpr const char* _theme_key = "theme_key";
  std::vector<UI::SkinInfo> _SkinInfos;
  std::vector<ThemeInfo> _ThemeInfos;
  OrderedMap<int, bool> _skin_state;
  OrderedMap<int, bool> _theme_state;
  OrderedMap<int, SkinAndThemeData> skin_And_theme_data;
  std::map<GuideStepType, engine::Ref<engine::ui::RectTransform>> _guide_target;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Reads the table and the maps again (Awake does it once).
  void Init();
  // The same from a parsed table {"SkinUnlock": {"Values": [[id, level, skin, theme], ...]}}.
  void InitFromTable(const QPlugin::Data::Json::JTokenPtr& root);
  // The rows of such a table; std::runtime_error (or a JSON error) when it has another shape.
  static OrderedMap<int, SkinAndThemeData> ParseTable(const QPlugin::Data::Json::JTokenPtr& root);
  // Opens every entry whose unlock level is `levelId` (reported each time, also when open).
  void UnlockSkinByLevel(int levelId);
  void UnlockThemeByLevel(int levelId);
  // Opens one entry (after a video); an id not in the table changes nothing.
  void SetSkinUnlock(int skinId);
  void SetThemeUnlock(int themeId);
  // The display rows in table order and their pages of nine (count / 9 + 1 pages).
  void RefreshSkinData(int curUseId);
  void RefreshThemeData(int curUseId);

  int CurUseSkinId() const;
  void SetCurUseSkinId(int id);
  int CurUseThemeId() const;
  void SetCurUseThemeId(int id);

  bool IsSkinUnlock(int id) const;
  bool IsThemeUnlock(int id) const;

  void InjectGuidePosRect(const std::map<GuideStepType, engine::ui::RectTransform*>& rects);
  // None for a step without a target.
  engine::ui::RectTransform* GetGuideTargetRect(GuideStepType stepType) const;

  // Writes both maps to the plain settings store.
  void SaveStates();

 private:
  OrderedMap<int, bool> ReadState(const char* key) const;
};
