// The game's central data holder, one per process: the player's display choices and rating
// state (enciphered settings), the pictures of the chosen tile skin and background, item
// prices and piggy-bank settings ("PigConfig"), and the state of the level being played: the
// private copy of the level record, the cell map, the slot-bar array, the pictures still to
// deal, the clock and the counters that decide winning and losing.
//
// Besides the rules of the level record it keeps which cells may receive a tile taken back
// from the bar: a cell is taken while its own tile is on the board, in the bar or flying
// back, and while a return flies to it; only a cell whose tile was eliminated is free. The
// landing rule never puts a tile on a taken cell (it lands on its own instead), so no two
// tiles ever share a cell.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "foundation/common/Pair.h"
#include "foundation/common/Singleton.h"
#include "game/CellKey.h"
#include "game/CellLooks.h"
#include "game/ItemType.h"
#include "game/Level.h"
#include "game/LevelLive.h"
#include "game/PigCongig.h"

class SquareCell;
namespace engine {
class Random;
}

class DataController : public Singleton<DataController>, private CellLooks {
 public:
  static constexpr float GAMETIME = 100;
  static constexpr int kSlots = 8;

  // The instance in the scene, else a new persistent one (logged "null DataController").
  static DataController* Instance();

  void Awake() override;
  void Update() override;
  void OnDisable() override { Save(); }
  void OnDestroy() override;
  void OnApplicationPause(bool) override { Save(); }
  void OnApplicationFocus(bool) override { Save(); }
  void OnApplicationQuit() override { Save(); }

  // ---- saved values
  int squareIndex = 0;
  int sceneIndex = 0;
  int GameTimes = 0;
  std::int64_t PauseInterStamp = 0;
  bool IsEvaluate = false;
  int EvaluateLevel = 6;

  // ---- skin, background, prices
  std::optional<std::vector<engine::ui::SpritePtr>> spritesInLevel;
  engine::ui::SpritePtr sprite4Scene;
  std::map<ItemType, int> itemCost;
  PigCongig pigCongig;

  // ---- the level being played
  bool isingame = false;
  LevelLive isGameStart;  // see LevelLive: reads as bool, written only through its methods
  bool isPause = false;
  float Gametime = 0;
  float time = GAMETIME;
  int failTimes = 0;
  std::optional<Level> levelData;
  std::vector<Pair<engine::ui::SpritePtr, int>> spriteAllocation;
  std::array<engine::Ref<SquareCell>, kSlots> eliminateArea;
  int eliminateAreaLength = 7;
  int eliminateAreaOccupation = 0;
  std::unordered_map<CellKey, engine::Ref<SquareCell>> cells;
  int squareLeft = 0;

  // Starts level `level` (row position, from 1). Nothing when !isnewgame. A level beyond the
  // table starts the last level (logged); a table or skin that cannot serve the level logs a
  // clear error and answers false, leaving no level.
  bool InitLevelData(int level, bool isnewgame);
  engine::ui::SpritePtr GetSpriteInAllocation();
  void RegisterCell(int x, int y, int floor, SquareCell* cell);
  void RemoveCell(int x, int y, int floor);
  void RevokeCell(int x, int y, int floor);
  // The landing rule on the level copy and the cell map; a taken landing cell gives the
  // tile's own cell.
  SquareCell* FindRevokeCell(int x, int y, int floor);
  // FindRevokeCell for a tile about to fly back from the bar, booking the landing cell (and
  // freeing the tile's own cell when it lands elsewhere).
  SquareCell* ClaimRevokeCell(int x, int y, int floor);
  // The bar's copy of the tile of `key` was eliminated: that cell may receive returns.
  void MarkCellEliminated(const CellKey& key) { freeCells_.insert(key); }
  bool IsCellFree(const CellKey& key) const { return freeCells_.count(key) > 0; }

  void AddTime();
  float GetTimePer() const { return time / GAMETIME; }
  int GetItemCost(ItemType type) const;

  void ChangeSquareIndex(int index);
  void ChangeSceneIndex(int index);
  engine::ui::SpritePtr GetSceneImage() const { return sprite4Scene; }
  // The saved tile skin and background (0 without a settings store): what the next start
  // shows, and so what the start-up check looks at.
  static int SavedSquareIndex();
  static int SavedSceneIndex();
  // The skin's pictures, or none when the picture set is missing.
  static std::optional<std::vector<engine::ui::SpritePtr>> LoadSkin(int index);
  static engine::ui::SpritePtr LoadBackground(int index);

  // Reads a "PigConfig" table into `pig` and `costs`; throws std::runtime_error (or the JSON
  // model's error) naming what is wrong. Used when created and by the start-up check.
  static void ParsePigConfig(const QPlugin::Data::Json::JTokenPtr& root, PigCongig& pig,
                             std::map<ItemType, int>& costs);

  // The hint: takes up to three tiles that make or complete a triple, through their taps.
  // True when it took tiles or tried to; false for a bar with no pair to complete.
  bool SearchThree4Eliminate();
  // The shuffle: deals the pictures of the tiles on the board again, keeping each kind's count.
  void ResetAllSprite(engine::Random& random);
  // The tiles on the board (active, in the cell map) in cell-map order: free and covered.
  void BoardTiles(std::vector<SquareCell*>& free, std::vector<SquareCell*>& covered) const;

  bool ShouldEvaluate() const;
  void ChangeEvaluteLevel();
  void Save();

 private:
  SquareCell* CellAt(const CellKey& key) const;
  void SetWhite(const CellKey& key) override;
  void SetGray(const CellKey& key) override;
  void ReadPigConfig();
  engine::Task AutoSave();
  std::unordered_set<CellKey> freeCells_;
  // The cell map's keys in the order the board was built (the props walk the board in it).
  std::vector<CellKey> cellOrder_;
};
