/*
 * Turns the "Levels" JSON table into two maps, block sets by key and levels by number, entirely
 * inside the constructor. Rows finds the two row arrays, Cell checks a row's length before it is
 * indexed, and the text cells are split into pieces that ParseInt reads. A throw at any step
 * leaves the constructor, so a half-filled loader never reaches a caller. The block set keys of a
 * level are stored as read and are not looked up in FloorBlocks here.
 */
#include "game/LevelLoader.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Game {

using QPlugin::Data::Json::JTokenPtr;

namespace {

JTokenPtr Rows(const JTokenPtr& table, const char* member) {
  JTokenPtr rows = table ? table->Get(std::string(member) + ".Values") : nullptr;
  if (!rows || !rows->IsArray())
    throw std::runtime_error(std::string("[LevelLoader] \"Levels\" has no ") + member +
                             ".Values rows");
  return rows;
}

// Position `pos` of a row; a row too short names itself.
JTokenPtr Cell(const JTokenPtr& row, int pos, const char* member, int index) {
  if (!row || !row->IsArray() || row->Count() <= pos)
    throw std::runtime_error(std::string("[LevelLoader] ") + member + " row " +
                             std::to_string(index) + " has no position " + std::to_string(pos));
  return row->At(pos);
}

// Only spaces and tabs go; a line break stays and makes ParseInt throw. The result points into the
// caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

int LevelLoader::ParseInt(std::string_view text) {
  std::string_view t = Trim(text);
  // std::from_chars accepts a minus but no plus, so one leading plus is dropped first: "+7" gives
  // 7.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end check refuses trailing text: "12a" stops at the "a" and throws. `ec` also catches a
  // number too large for int.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    throw std::runtime_error("[LevelLoader] \"" + std::string(text) + "\" is not an integer");
  return value;
}

std::vector<engine::Vector2> LevelLoader::ParseBlocks(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '(') plain.push_back(c);
  std::vector<engine::Vector2> blocks;
  size_t start = 0;
  // "(1,2)(3,4)" has become "1,2)3,4)": the first ")" is at 3, which gives "1,2", and the next
  // piece starts at 4.
  for (size_t close = plain.find(')'); close != std::string::npos;
       start = close + 1, close = plain.find(')', start)) {
    std::string_view piece(plain.data() + start, close - start);
    size_t comma = piece.find(',');
    if (comma == std::string_view::npos)
      throw std::runtime_error("[LevelLoader] the block \"" + std::string(piece) +
                               "\" has no \",\"");
    std::string_view rest = piece.substr(comma + 1);
    rest = rest.substr(0, rest.find(','));  // the first two parts only
    blocks.push_back(
        {static_cast<float>(ParseInt(piece.substr(0, comma))), static_cast<float>(ParseInt(rest))});
  }
  return blocks;
}

LevelLoader::LevelLoader(const JTokenPtr& table) {
  JTokenPtr floors = Rows(table, "Floor");
  for (int i = 0; i < floors->Count(); ++i) {
    JTokenPtr row = floors->At(i);
    std::string text = Cell(row, 3, "Floor", i)->AsString();
    int key = Cell(row, 0, "Floor", i)->AsInt();
    FloorData data;
    data.Floor = Cell(row, 1, "Floor", i)->AsInt();
    data.Blocks = ParseBlocks(text);
    // emplace keeps the first entry and answers false for a repeated key, which is how duplicates
    // are found.
    if (!FloorBlocks.emplace(key, std::move(data)).second)
      throw std::runtime_error("[LevelLoader] block set " + std::to_string(key) +
                               " is listed twice");
  }
  JTokenPtr levels = Rows(table, "Level");
  for (int i = 0; i < levels->Count(); ++i) {
    JTokenPtr row = levels->At(i);
    int level = Cell(row, 1, "Level", i)->AsInt();
    int count = Cell(row, 2, "Level", i)->AsInt();
    int maxNum = Cell(row, 4, "Level", i)->AsInt();
    int same = Cell(row, 5, "Level", i)->AsInt();
    std::string keys = Cell(row, 3, "Level", i)->AsString();
    std::vector<int> floorKeys;
    size_t start = 0;
    // "3,5" gives 3, then 5. The body runs before the comma test, so an empty cell or a trailing
    // comma still reaches ParseInt and throws.
    for (;;) {
      size_t comma = keys.find(',', start);
      floorKeys.push_back(ParseInt(std::string_view(keys).substr(
          start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (!LevelDatas.emplace(level, LevelData(count, maxNum, std::move(floorKeys), same)).second)
      throw std::runtime_error("[LevelLoader] level " + std::to_string(level) + " is listed twice");
  }
}

}  // namespace Game
