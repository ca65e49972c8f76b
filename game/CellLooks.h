// What the cover walks change on the board: a tile's free or covered look, by cell key. The
// data controller implements it over its cell map; tests implement it with a recorder.
#pragma once

#include "game/CellKey.h"

class CellLooks {
 public:
  virtual ~CellLooks() = default;
  virtual void SetWhite(const CellKey& key) = 0;
  virtual void SetGray(const CellKey& key) = 0;
};
