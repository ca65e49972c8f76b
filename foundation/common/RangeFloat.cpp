/*
 * Draws from the range through the engine's random source; the form without a source takes the
 * current world's and throws without a world.
 */
#include "foundation/common/RangeFloat.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace TeskUtility {

float RangeFloat::Random(engine::Random& random) const {
  return random.Range(min, max);
}

float RangeFloat::Random() const {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("RangeFloat::Random: no world");
  return Random(world->random());
}

}  // namespace TeskUtility
