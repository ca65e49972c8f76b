// Cloning a live object: its subtree with names, activity, layers, placement and components
// (copied with their field values), references inside the subtree pointing at the clone's own
// parts. References reach the clone's parts only through registered fields (ENGINE_COMPONENT);
// other Ref members keep pointing at the original. Components of types that can't be copied
// are added fresh when registered, else left out with a warning.
#pragma once

namespace engine {

class Object;

// A clone of `original` under `parent` (nullptr: a root of the active scene). Awake/OnEnable
// run once the whole clone is built. worldPositionStays keeps the original's world placement.
Object* Instantiate(const Object& original, Object* parent = nullptr,
                    bool worldPositionStays = false);

}  // namespace engine
