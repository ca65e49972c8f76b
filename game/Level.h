// One level of the table: its floors bottom to top and its tile and kind counts, with the
// floor geometry rules: the cover rule, the uncover walk (a tile leaves the board), the cover
// walk (a tile comes back) and the landing rule of a tile taken back from the slot bar.
// A plain record; every attempt plays on a CloneMe copy of the table's row.
//
// Geometry: cell (x, y) of floor L sits at (x + (L - 1) / 2, y + (L - 1) / 2) in floor-1
// cells, so a tile rests on up to four tiles of the floor below.
#pragma once

#include <functional>
#include <vector>

#include "engine/json/JToken.h"
#include "game/CellKey.h"
#include "game/CellLooks.h"
#include "game/Floor.h"

class Level {
 public:
  Level(int id, int level, int totalSquare, std::vector<Floor> floors, int totalSprite);
  // A "Level" row [id, level, totalSquare, "floor positions", totalSprite] whose floor
  // positions (1-based) index `floorTable`; throws LevelDataError when malformed.
  static Level FromRow(const QPlugin::Data::Json::JTokenPtr& row,
                       const std::vector<Floor>& floorTable);

  Level CloneMe() const { return *this; }

  int id = 0;
  int totalSprite = 0;

  int TheLevel() const { return level_; }
  int TotalSquare() const { return totalSquare_; }
  int TotalSprite() const { return totalSprite; }
  const std::vector<Floor>& Levels() const { return levels_; }
  std::vector<Floor>& Levels() { return levels_; }

  // True when a tile of a higher floor overlaps (x, y) of `floor`.
  bool IsCellCovered(int x, int y, int floor) const;
  // The tile at (x, y, floor) leaves the board: its flag is cleared on the first floor of that
  // number and every tile that lay under it and is now uncovered is shown free.
  void RemoveCell(int x, int y, int floor, CellLooks& looks);
  // A tile is back at (x, y, floor): the flag is set and the tiles it now covers turn gray.
  void RevokeCell(int x, int y, int floor, CellLooks& looks);
  // Where a tile of (x, y, floor) taken back from the bar lands: it falls through floors whose
  // supporting tiles are gone. `hasCell` says whether a tile object exists at a key. Answers
  // the tile's own key when nothing below it has gone.
  CellKey FindRevokeCell(int x, int y, int floor,
                         const std::function<bool(const CellKey&)>& hasCell) const;

  // The number of set flags over all floors.
  int TileCount() const;

 private:
  struct Visited;
  void Walk(int x, int y, int floor, bool uncover, CellLooks& looks, Visited& visited) const;
  Floor* FirstFloor(int number);
  const Floor* LastFloor(int number) const;

  int level_ = 0;
  int totalSquare_ = 0;
  std::vector<Floor> levels_;
};
