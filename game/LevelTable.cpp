/*
 * Reads the JSON root into floor records and then level records, one FromRow call per row. Rows
 * checks the root, the named table and its "Values" array before a row is touched. Both parsers
 * build a local vector, so an error discards everything read so far.
 */
#include "game/LevelTable.h"

#include <string>

#include "game/LevelDataError.h"

namespace {
QPlugin::Data::Json::JTokenPtr Rows(const QPlugin::Data::Json::JTokenPtr& root, const char* table) {
  if (!root || !root->IsObject()) throw LevelDataError("the level table is not a JSON object");
  auto t = root->At(table);
  auto values = t && t->IsObject() ? t->At("Values") : nullptr;
  if (!values || !values->IsArray())
    throw LevelDataError(std::string("the level table has no \"") + table + "\".\"Values\" array");
  return values;
}
}  // namespace

std::vector<Floor> LevelTable::ParseFloors(const QPlugin::Data::Json::JTokenPtr& root) {
  auto rows = Rows(root, "Floor");
  std::vector<Floor> floors;
  floors.reserve(rows->Count());
  for (int i = 0; i < rows->Count(); ++i) {
    try {
      floors.push_back(Floor::FromRow(rows->At(i)));
    } catch (const LevelDataError& e) {
      // The index is reported from 1, so i = 0 is named row 1, matching the 1-based floor
      // positions in level rows. Other exception types pass through without a row number.
      throw LevelDataError("\"Floor\" row " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  return floors;
}

std::vector<Level> LevelTable::ParseLevels(const QPlugin::Data::Json::JTokenPtr& root,
                                           const std::vector<Floor>& floors) {
  auto rows = Rows(root, "Level");
  std::vector<Level> levels;
  levels.reserve(rows->Count());
  for (int i = 0; i < rows->Count(); ++i) {
    try {
      levels.push_back(Level::FromRow(rows->At(i), floors));
    } catch (const LevelDataError& e) {
      throw LevelDataError("\"Level\" row " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  return levels;
}

LevelTable LevelTable::Parse(const QPlugin::Data::Json::JTokenPtr& root) {
  LevelTable t;
  t.floorData = ParseFloors(root);
  // Floors must be parsed first, because level rows refer to them by position.
  t.levelData = ParseLevels(root, t.floorData);
  return t;
}
