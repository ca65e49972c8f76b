/*
 * Builds a level from its table row and works out which tiles are covered as tiles leave and
 * return. FromRow checks the row and throws LevelDataError on bad data. RemoveCell and RevokeCell
 * change one slot's flag and then let Walk go down the floors below, where IsCellCovered decides
 * from the flags and the caller's CellLooks receives the changes. FindRevokeCell only reads: it
 * searches downwards from a slot for a place with a cell object. Higher floor numbers lie on top,
 * and a tile overlaps four slots of the floor just below.
 */
#include "game/Level.h"

#include <bitset>
#include <string>

#include "foundation/common/Tools.h"
#include "game/LevelDataError.h"

// Each walk start (x, y, floor) is visited once per walk. The rule as written re-enters the
// same starts from both of its steps, which doubles the work on every floor (exponential on a
// full six-floor board); the looks it sets depend only on the start and the unchanged flags,
// so visiting once gives the same board.
struct Level::Visited {
  // Coordinates only grow by one per floor down, so they stay below 9 + 6.
  static constexpr int kSpan = 16;
  std::bitset<(Floor::kTopFloor + 1) * kSpan * kSpan> bits;
  bool TestAndSet(int x, int y, int floor) {
    // A start outside the span is not recorded, so it is walked each time it comes up.
    if (x < 0 || y < 0 || x >= kSpan || y >= kSpan) return false;
    // One bit for each start: (3, 4) on floor 5 is (5 × 16 + 3) × 16 + 4 = 1332.
    size_t i = (static_cast<size_t>(floor) * kSpan + x) * kSpan + y;
    if (bits.test(i)) return true;
    bits.set(i);
    return false;
  }
};

namespace {
int ReadInt(const QPlugin::Data::Json::JTokenPtr& v, const char* what) {
  if (!v || !v->IsNumber())
    throw LevelDataError(std::string("level row: ") + what + " is not a number");
  return v->AsInt();
}
}  // namespace

Level::Level(int id_, int level, int totalSquare, std::vector<Floor> floors, int totalSprite_)
    : id(id_),
      totalSprite(totalSprite_),
      level_(level),
      totalSquare_(totalSquare),
      levels_(std::move(floors)) {}

Level Level::FromRow(const QPlugin::Data::Json::JTokenPtr& row,
                     const std::vector<Floor>& floorTable) {
  if (!row || !row->IsArray() || row->Count() < 5)
    throw LevelDataError("level row: expected [id, level, tiles, floors, kinds]");
  int id = ReadInt(row->At(0), "id");
  int level = ReadInt(row->At(1), "level");
  int total = ReadInt(row->At(2), "tile count");
  int kinds = ReadInt(row->At(4), "kind count");
  auto list = row->At(3);
  if (!list || !list->IsString())
    throw LevelDataError("level " + std::to_string(level) + ": the floor list is not a string");
  const std::string text = list->AsString();
  std::vector<Floor> floors;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string token = text.substr(start, comma - start);
    start = comma + 1;
    // Blank entries are skipped, so "3, ,5" gives floors 3 and 5.
    if (token.find_first_not_of(" \t") == std::string::npos) {
      if (comma == text.size()) break;
      continue;
    }
    size_t used = 0;
    int position = 0;
    try {
      // stoi takes leading blanks and stops after the digits: "4 " passes, while "4x" leaves an x
      // and is refused below. Text without a number, or a number too large for int, throws and is
      // refused by the same test.
      position = std::stoi(token, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || token.find_first_not_of(" \t", used) != std::string::npos)
      throw LevelDataError("level " + std::to_string(level) + ": floor \"" + token +
                           "\" is not an integer");
    if (position < 1 || position > static_cast<int>(floorTable.size()))
      throw LevelDataError("level " + std::to_string(level) + ": floor " +
                           std::to_string(position) + " is beyond the floor table of " +
                           std::to_string(floorTable.size()) + " rows");
    // The list counts from 1: entry 2 copies floorTable[1].
    floors.push_back(floorTable[position - 1]);
  }
  if (floors.empty()) throw LevelDataError("level " + std::to_string(level) + ": no floors");
  if (kinds < 1) throw LevelDataError("level " + std::to_string(level) + ": fewer than one kind");
  if (total < 3 || total % 3 != 0)
    throw LevelDataError("level " + std::to_string(level) + ": tile count " +
                         std::to_string(total) + " is not a positive multiple of 3");
  return Level(id, level, total, std::move(floors), kinds);
}

// Looks at every floor above, not only the next one. At an odd distance d four slots overlap, at
// an even one a single slot, shifted by d / 2. For (3, 3) on floor 1 these are (2, 2), (2, 3), (3,
// 2) and (3, 3) on floor 2, then (2, 2) on floor 3.
bool Level::IsCellCovered(int x, int y, int floor) const {
  for (const Floor& f : levels_) {
    const int d = f.level - floor;
    if (d <= 0) continue;
    const int a = d / 2;
    if (d % 2 == 1) {
      if (f.IsHearACell(x - a, y - a - 1) || f.IsHearACell(x - a, y - a) ||
          f.IsHearACell(x - a - 1, y - a - 1) || f.IsHearACell(x - a - 1, y - a))
        return true;
    } else if (f.IsHearACell(x - a, y - a)) {
      return true;
    }
  }
  return false;
}

Floor* Level::FirstFloor(int number) {
  for (Floor& f : levels_)
    if (f.level == number) return &f;
  return nullptr;
}

// Where a number occurs twice, this gives the later floor and FirstFloor the earlier; without a
// match both give null.
const Floor* Level::LastFloor(int number) const {
  const Floor* found = nullptr;
  for (const Floor& f : levels_)
    if (f.level == number) found = &f;
  return found;
}

void Level::RemoveCell(int x, int y, int floor, CellLooks& looks) {
  Floor* f = FirstFloor(floor);
  if (!f) return;
  // The flag goes first, since Walk asks IsCellCovered, which would otherwise still count this
  // tile.
  f->SetCellStatus(x, y, false);
  Visited visited;
  Walk(x, y, floor, true, looks, visited);
}

void Level::RevokeCell(int x, int y, int floor, CellLooks& looks) {
  Floor* f = FirstFloor(floor);
  if (!f) return;
  // Set before the walk, which grays a tile only if it already counts as covered.
  f->SetCellStatus(x, y, true);
  Visited visited;
  Walk(x, y, floor, false, looks, visited);
}

void Level::Walk(int x, int y, int floor, bool uncover, CellLooks& looks, Visited& visited) const {
  if (floor < 2) return;
  if (visited.TestAndSet(x, y, floor)) return;
  const int below = floor - 1;
  for (const Floor& f : levels_) {
    if (f.level != below) continue;
    for (int i = 0; i < 4; ++i) {
      const auto& o = Tools::GetOffsetL(i);
      const int u = x + o.left, v = y + o.right;
      if (!f.IsHearACell(u, v)) {
        // An empty slot hides nothing, so the walk goes on through it to the tiles further down.
        Walk(u, v, below, uncover, looks, visited);
      } else if (uncover) {
        if (!IsCellCovered(u, v, below)) looks.SetWhite(CellKey(u, v, below));
      } else if (IsCellCovered(u, v, below)) {
        looks.SetGray(CellKey(u, v, below));
      }
    }
  }
  // The four starts are the slots a tile at (x, y) covers one floor down: for (2, 2) they are (2,
  // 2), (3, 2), (2, 3) and (3, 3).
  if (uncover) {
    Walk(x, y, below, uncover, looks, visited);
    Walk(x + 1, y, below, uncover, looks, visited);
    Walk(x, y + 1, below, uncover, looks, visited);
    Walk(x + 1, y + 1, below, uncover, looks, visited);
  } else {
    Walk(x + 1, y + 1, below, uncover, looks, visited);
    Walk(x + 1, y, below, uncover, looks, visited);
    Walk(x, y + 1, below, uncover, looks, visited);
    Walk(x, y, below, uncover, looks, visited);
  }
}

// Goes down until a standing tile is met and answers the last slot found with a cell object, or
// the start itself. The two branches alternate like the overlap in IsCellCovered: from (2, 2) on
// floor 3 the first looks at four offset slots on floor 2, the second at (3, 3) on floor 1.
CellKey Level::FindRevokeCell(int x, int y, int floor,
                              const std::function<bool(const CellKey&)>& hasCell) const {
  CellKey result(x, y, floor);
  int level = floor;
  bool support = true;
  while (level >= 2) {
    --level;
    const Floor* f = LastFloor(level);
    if (support) {
      if (!f) continue;
      bool held = false;
      for (int i = 0; i < 4 && !held; ++i) {
        const auto& o = Tools::GetOffsetL(i);
        held = f->IsHearACell(x + o.left, y + o.right);
      }
      if (held) break;
      // Where no cell object stands on this floor the result found so far is kept.
      for (int i = 0; i < 4; ++i) {
        const auto& o = Tools::GetOffsetL(i);
        CellKey k(x + o.left, y + o.right, level);
        if (hasCell(k)) {
          result = k;
          break;
        }
      }
      support = false;
    } else {
      ++x;
      ++y;
      if (!f) continue;
      if (f->IsHearACell(x, y)) break;
      CellKey k(x, y, level);
      if (hasCell(k)) result = k;
      support = true;
    }
  }
  return result;
}

// Counted from the floors, apart from the tile count the row states.
int Level::TileCount() const {
  int n = 0;
  for (const Floor& f : levels_) n += f.TileCount();
  return n;
}
