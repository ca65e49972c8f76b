// The "Data" table writer. Integers and cell lists only, so the text is the same everywhere.
#include "tools/levelgen/TableWriter.h"

#include <string>

namespace levelgen {
namespace {

// Cells go out 1-based, x before y, so a lone cell (3, 3) becomes [[4,4]] and an empty floor [].
// The text holds only digits, commas and brackets, so it needs no escaping inside the JSON quotes.
std::string CellList(const FloorGrid& floor) {
  std::string s = "[";
  bool first = true;
  for (int x = 0; x < floor.Side(); ++x)
    for (int y = 0; y < floor.Side(); ++y) {
      if (!floor.Has(x, y)) continue;
      if (!first) s += ',';
      first = false;
      s += '[' + std::to_string(x + 1) + ',' + std::to_string(y + 1) + ']';
    }
  return s + "]";
}

}  // namespace

void WriteTable(std::ostream& out, const std::vector<DesignedLevel>& levels) {
  out << "{\n  \"Floor\": {\n    \"Values\": [";
  int row = 0;
  for (const DesignedLevel& level : levels)
    for (const FloorGrid& floor : level.layout.floors) {
      ++row;
      // The comma goes before each row but the first, as JSON allows none after the last.
      out << (row == 1 ? "\n" : ",\n") << "      [" << row << ", " << floor.number << ", "
          << floor.Count() << ", \"" << CellList(floor) << "\"]";
    }
  out << "\n    ]\n  },\n  \"Level\": {\n    \"Values\": [";
  // Counting restarts and must visit the floors in the same order as the loop above, or levels
  // would point at the wrong rows. With one floor in the first level and two in the second, the
  // lists are "1" and "2,3".
  row = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const DesignedLevel& level = levels[i];
    std::string floors;
    for (std::size_t f = 0; f < level.layout.floors.size(); ++f) {
      if (f) floors += ',';
      floors += std::to_string(++row);
    }
    out << (i == 0 ? "\n" : ",\n") << "      [" << level.number << ", " << level.number << ", "
        << level.layout.Total() << ", \"" << floors << "\", " << level.kinds << "]";
  }
  out << "\n    ]\n  }\n}\n";
}

}  // namespace levelgen
