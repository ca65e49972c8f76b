// Writes the level table as JSON text in the game's "Data" format: {"Floor": {"Values": rows},
// "Level": {"Values": rows}}, one row a line so diffs of the checked-in file stay readable.
#pragma once

#include <ostream>
#include <vector>

#include "tools/levelgen/LevelDesigner.h"

namespace levelgen {

// Each level's floors become rows of the "Floor" table in order; its level row lists their
// 1-based row positions, bottom to top.
void WriteTable(std::ostream& out, const std::vector<DesignedLevel>& levels);

}  // namespace levelgen
