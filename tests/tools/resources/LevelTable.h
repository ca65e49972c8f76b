// The level table read back the way the game reads it: cell lists cut at quotes, commas and
// brackets, floor lists cut at commas, floors looked up by row position. Kept separate from
// the generator on purpose, so the checks don't share its mistakes.
#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace tools_test {

struct TableFloor {
  int id = 0, number = 0, squareNum = 0;
  std::vector<std::vector<char>> cells;  // [x][y], side 10 - number
  int Side() const { return 10 - number; }
  bool Has(int x, int y) const;
  int Count() const;
};

struct TableLevel {
  int id = 0, level = 0, totalSquare = 0, totalSprite = 0;
  std::vector<int> floorRows;  // 1-based rows of the floor table
  std::vector<const TableFloor*> floors;
  int Tiles() const;
  bool IsCovered(int x, int y, int floor) const;
  int CoveredTiles() const;
};

struct LevelTable {
  std::vector<TableFloor> floors;
  std::vector<TableLevel> levels;
};

// Reads the table; on a rule broken, returns false with the first problem in `error`.
bool ReadLevelTable(const QPlugin::Data::Json::JTokenPtr& root, LevelTable& table,
                    std::string& error);

// The game's cell-list cut: pieces between '"', ',', '[' and ']', empty ones dropped.
std::vector<std::string> CutCellList(const std::string& text);

}  // namespace tools_test
