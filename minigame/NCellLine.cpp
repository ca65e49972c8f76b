#include "minigame/NCellLine.h"

#include <cmath>

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(Game::NCellLine, "Game.NCellLine")
    .field("lineRender", &Game::NCellLine::lineRender);

namespace Game {

void NCellLine::DrawLine(engine::Vector3 pos1, engine::Vector3 pos2) {
  if (std::fabs(pos1.x - pos2.x) <= 0.05f || std::fabs(pos1.y - pos2.y) <= 0.05f)
    lines = {pos1, pos2};
  else
    lines = {pos1, engine::Vector3{pos2.x, pos1.y, 0}, pos2};
  if (engine::LineRenderer* r = lineRender.Get()) {
    // Kept in the settings too: a drawer woken later (its object shown for the first time)
    // applies them.
    r->positions = lines;
    r->SetPositionCount(static_cast<int>(lines.size()));
    r->SetPositions(lines);
  }
}

}  // namespace Game
