// Reading the level table for the checks.
#include "tests/tools/resources/LevelTable.h"

#include <charconv>

namespace tools_test {
namespace {

using QPlugin::Data::Json::JTokenPtr;

// Succeeds only if the whole piece is consumed, so an empty piece, " 3", "+3" and "12a" are all
// refused, and so is a number too large for int. For "12a" `value` has already become 12 when
// false is returned, so callers must not use it after a failure. A minus sign is accepted; the
// callers check the range.
bool ParseInt(const std::string& piece, int& value) {
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// `value` is written only on success, so a row refused halfway keeps the struct's defaults in the
// columns from the bad one on.
bool IntColumn(const JTokenPtr& row, int column, int& value) {
  const JTokenPtr cell = row[column];
  if (!cell || !cell->IsNumber()) return false;
  const auto v = cell->GetInt();
  if (!v) return false;
  value = *v;
  return true;
}

// Turns the 0-based loop index into the 1-based row that the level table's floor lists use:
// ("Floor", 0) gives "Floor row 1: ".
std::string Where(const char* table, std::size_t row) {
  return std::string(table) + " row " + std::to_string(row + 1) + ": ";
}

}  // namespace

// Takes 0-based coordinates and counts everything outside the floor as empty. IsCovered relies on
// this, since its shifted coordinates can be negative or run past a smaller floor. The bounds test
// must stay ahead of the indexing, where a negative value cast to size_t would become huge.
bool TableFloor::Has(int x, int y) const {
  if (x < 0 || y < 0 || x >= Side() || y >= Side()) return false;
  return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
}

int TableFloor::Count() const {
  int n = 0;
  for (const auto& column : cells)
    for (char c : column) n += c != 0;
  return n;
}

int TableLevel::Tiles() const {
  int n = 0;
  for (const TableFloor* f : floors) n += f->Count();
  return n;
}

// Each floor up is one cell smaller and shifted by half a cell. An odd distance therefore puts a
// tile under the corners of four cells, and an even one squarely under a single cell. For cell
// (3,3) on floor 1, floor 2 (d=1, a=0) is asked for (3,2), (3,3), (2,2) and (2,3), and floor 3
// (d=2, a=1) only for (2,2).
bool TableLevel::IsCovered(int x, int y, int floor) const {
  for (const TableFloor* f : floors) {
    // The tile's own floor and those below cannot cover it; past this line d is at least 1.
    if (f->number <= floor) continue;
    const int d = f->number - floor, a = d / 2;
    if (d % 2 == 1) {
      if (f->Has(x - a, y - a - 1) || f->Has(x - a, y - a) || f->Has(x - a - 1, y - a - 1) ||
          f->Has(x - a - 1, y - a))
        return true;
    } else if (f->Has(x - a, y - a)) {
      return true;
    }
  }
  return false;
}

// A tile counts once, however many floors lie over it.
int TableLevel::CoveredTiles() const {
  int n = 0;
  for (const TableFloor* f : floors)
    for (int x = 0; x < f->Side(); ++x)
      for (int y = 0; y < f->Side(); ++y) n += f->Has(x, y) && IsCovered(x, y, f->number);
  return n;
}

// Brackets are treated as plain separators, so the grouping into pairs is lost and the caller must
// pair the pieces again. Spaces are not separators: "1, 2" yields "1" and " 2", and ParseInt then
// refuses the second.
std::vector<std::string> CutCellList(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == '"' || c == ',' || c == '[' || c == ']') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  // Text such as "1,2" ends without a separator, so its last piece is still pending here.
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// Reads all floors before any level, because levels store pointers into `table.floors`. Those
// pointers hold only while that vector is neither resized nor destroyed, and a copied LevelTable
// would still point into its source. On failure the table keeps the rows accepted so far.
bool ReadLevelTable(const JTokenPtr& root, LevelTable& table, std::string& error) {
  if (!root || !root->IsObject() || root->Count() != 2) {
    error = "the top level must be an object of two members";
    return false;
  }
  const JTokenPtr floorRows = root["Floor"]["Values"];
  const JTokenPtr levelRows = root["Level"]["Values"];
  if (!floorRows->IsArray() || !levelRows->IsArray()) {
    error = "\"Floor\" and \"Level\" must each hold a \"Values\" array";
    return false;
  }

  table.floors.clear();
  table.levels.clear();
  table.floors.reserve(static_cast<std::size_t>(floorRows->Count()));
  for (int r = 0; r < floorRows->Count(); ++r) {
    const JTokenPtr row = floorRows[r];
    const std::string at = Where("Floor", static_cast<std::size_t>(r));
    TableFloor f;
    if (!row->IsArray() || row->Count() != 4 || !IntColumn(row, 0, f.id) ||
        !IntColumn(row, 1, f.number) || !IntColumn(row, 2, f.squareNum) || !row[3]->IsString()) {
      error = at + "expected [id, floor, squareNum, cells]";
      return false;
    }
    if (f.number < 1 || f.number > 6) {
      error = at + "floor number " + std::to_string(f.number) + " outside 1..6";
      return false;
    }
    // The range check above has to come first: a number over 10 would make Side() negative and the
    // cast size enormous. Floor 1 gets a 9x9 grid, floor 6 a 4x4 one.
    f.cells.assign(static_cast<std::size_t>(f.Side()),
                   std::vector<char>(static_cast<std::size_t>(f.Side()), 0));
    const std::vector<std::string> pieces = CutCellList(row[3]->AsString());
    if (pieces.size() % 2 != 0) {
      error = at + "odd number of coordinates";
      return false;
    }
    // The even count checked above keeps pieces[i + 1] within the vector.
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
      int x = 0, y = 0;
      if (!ParseInt(pieces[i], x) || !ParseInt(pieces[i + 1], y)) {
        error = at + "a coordinate is not a decimal integer";
        return false;
      }
      // Cells are 1-based in the text and 0-based in the grid, hence the x - 1 and y - 1 below.
      if (x < 1 || y < 1 || x > f.Side() || y > f.Side()) {
        error = at + "cell (" + pieces[i] + "," + pieces[i + 1] + ") outside the " +
                std::to_string(f.Side()) + "x" + std::to_string(f.Side()) + " floor";
        return false;
      }
      char& cell = f.cells[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
      if (cell) {
        error = at + "cell (" + pieces[i] + "," + pieces[i + 1] + ") listed twice";
        return false;
      }
      cell = 1;
    }
    if (f.squareNum != f.Count()) {
      error = at + "squareNum " + std::to_string(f.squareNum) + " but " +
              std::to_string(f.Count()) + " cells";
      return false;
    }
    table.floors.push_back(std::move(f));
  }

  for (int r = 0; r < levelRows->Count(); ++r) {
    const JTokenPtr row = levelRows[r];
    const std::string at = Where("Level", static_cast<std::size_t>(r));
    TableLevel level;
    if (!row->IsArray() || row->Count() != 5 || !IntColumn(row, 0, level.id) ||
        !IntColumn(row, 1, level.level) || !IntColumn(row, 2, level.totalSquare) ||
        !row[3]->IsString() || !IntColumn(row, 4, level.totalSprite)) {
      error = at + "expected [id, level, totalSquare, floors, totalSprite]";
      return false;
    }
    if (level.level != r + 1) {
      error = at + "level number " + std::to_string(level.level) + " is not its position";
      return false;
    }
    std::string piece;
    // The added comma closes the last entry, so "1,2" is handled entirely inside the loop. An
    // empty list becomes "," and yields an empty piece, which ParseInt refuses; an accepted level
    // thus has at least one floor.
    const std::string list = row[3]->AsString() + ",";
    for (char c : list) {
      if (c != ',') {
        piece += c;
        continue;
      }
      int position = 0;
      if (!ParseInt(piece, position) || position < 1 ||
          position > static_cast<int>(table.floors.size())) {
        error = at + "floor \"" + piece + "\" is not a row of the floor table";
        return false;
      }
      level.floorRows.push_back(position);
      level.floors.push_back(&table.floors[static_cast<std::size_t>(position - 1)]);
      piece.clear();
    }
    table.levels.push_back(std::move(level));
  }
  return true;
}

}  // namespace tools_test
