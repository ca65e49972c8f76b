/*
 * Turns a row of the level table into a grid of flags and rejects malformed data with
 * LevelDataError. FromRow checks the row's shape, ParseCells reads the cell text into 0-based
 * pairs, and the constructor checks those pairs against the grid of that floor.
 */
#include "game/Floor.h"

#include <charconv>
#include <string>

#include "game/LevelDataError.h"

namespace {
int ReadInt(const QPlugin::Data::Json::JTokenPtr& v, const char* what) {
  if (!v || !v->IsNumber())
    throw LevelDataError(std::string("floor row: ") + what + " is not a number");
  return v->AsInt();
}
}  // namespace

Floor::Floor(int id_, int level_, int squareNum_, const std::vector<std::pair<int, int>>& cells)
    : id(id_), level(level_), squareNum(squareNum_) {
  if (level < 1 || level > kTopFloor)
    throw LevelDataError("floor " + std::to_string(id) + ": floor number " + std::to_string(level) +
                         " is outside 1.." + std::to_string(kTopFloor));
  // Higher floors are smaller: floor 1 is 9x9, floor 6 is 4x4. The level check above must come
  // first, as it keeps the side within the flag array.
  side_ = 10 - level;
  for (auto [x, y] : cells) {
    if (!Inside(x, y))
      throw LevelDataError("floor " + std::to_string(id) + ": cell (" + std::to_string(x + 1) +
                           ", " + std::to_string(y + 1) + ") is outside its " +
                           std::to_string(side_) + "x" + std::to_string(side_) + " grid");
    // A cell listed twice sets the same flag, so TileCount counts it once.
    squarePos_[Index(x, y)] = 1;
  }
}

// "[3,4],[5,6]" gives the numbers 3, 4, 5, 6 and so the cells (2, 3) and (4, 5). Brackets only
// separate numbers; the pairing comes from their order alone.
std::vector<std::pair<int, int>> Floor::ParseCells(std::string_view text) {
  std::vector<int> numbers;
  size_t i = 0;
  auto isCut = [](char c) { return c == '"' || c == ',' || c == '[' || c == ']'; };
  while (i < text.size()) {
    if (isCut(text[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && !isCut(text[j])) ++j;
    std::string_view token = text.substr(i, j - i);
    // Decimal integers with an optional sign, surrounding white space allowed.
    while (!token.empty() && (token.front() == ' ' || token.front() == '\t'))
      token.remove_prefix(1);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is removed by hand.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The `end` test catches trailing characters such as "3x", and `ec` catches text without
    // digits and values too big for int.
    if (token.empty() || ec != std::errc() || end != token.data() + token.size())
      throw LevelDataError("cell list: \"" + std::string(text.substr(i, j - i)) +
                           "\" is not an integer");
    // 1-based on the biggest floor; checked here so that turning it 0-based can't overflow.
    if (value < 1 || value > kMaxSide)
      throw LevelDataError("cell list: " + std::to_string(value) + " is outside the board (1.." +
                           std::to_string(kMaxSide) + ")");
    numbers.push_back(value);
    i = j;
  }
  if (numbers.size() % 2 != 0) throw LevelDataError("cell list: an odd count of numbers");
  std::vector<std::pair<int, int>> cells;
  cells.reserve(numbers.size() / 2);
  // The range check above allows 1..9 for any floor; the constructor applies the real side. On
  // floor 6 a 5 passes here as 4 and is refused there.
  for (size_t k = 0; k < numbers.size(); k += 2)
    cells.emplace_back(numbers[k] - 1, numbers[k + 1] - 1);
  return cells;
}

Floor Floor::FromRow(const QPlugin::Data::Json::JTokenPtr& row) {
  if (!row || !row->IsArray() || row->Count() < 4)
    throw LevelDataError("floor row: expected [id, floor, count, cells]");
  auto list = row->At(3);
  if (!list || !list->IsString()) throw LevelDataError("floor row: the cell list is not a string");
  return Floor(ReadInt(row->At(0), "id"), ReadInt(row->At(1), "floor number"),
               ReadInt(row->At(2), "tile count"), ParseCells(list->AsString()));
}

int Floor::TileCount() const {
  int n = 0;
  for (auto f : squarePos_) n += f;
  return n;
}
