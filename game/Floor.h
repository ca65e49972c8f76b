// One floor pattern of the level table: a square grid of flags (side 10 - floor number) that
// says which cells hold a tile. A plain record: the board's tile objects live elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JToken.h"

class Floor {
 public:
  static constexpr int kMaxSide = 9;
  static constexpr int kTopFloor = 6;

  // Cells are 0-based (x, y) inside the grid; a cell outside it throws LevelDataError.
  Floor(int id, int level, int squareNum, const std::vector<std::pair<int, int>>& cells);
  // A "Floor" row [id, level, squareNum, "cell list"]; throws LevelDataError when malformed.
  static Floor FromRow(const QPlugin::Data::Json::JTokenPtr& row);
  // The cell list text cut at '"', ',', '[' and ']', read as 1-based (x, y) pairs.
  static std::vector<std::pair<int, int>> ParseCells(std::string_view text);

  Floor CloneMe() const { return *this; }

  int id = 0;
  int level = 0;  // the floor number, 1..6
  int squareNum = 0;

  int Level() const { return level; }
  int Side() const { return side_; }
  // Cells outside 0 <= x, y < side are ignored: the cover and walk rules rely on it.
  void SetCellStatus(int x, int y, bool status) {
    if (Inside(x, y)) squarePos_[Index(x, y)] = status;
  }
  bool IsHearACell(int x, int y) const { return Inside(x, y) && squarePos_[Index(x, y)]; }
  // Number of set flags.
  int TileCount() const;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < side_ && y < side_; }
  static int Index(int x, int y) { return x * kMaxSide + y; }
  int side_ = 0;
  std::array<std::uint8_t, kMaxSide * kMaxSide> squarePos_{};
};
