// Internal: the tree walks that must not recurse (deep copy, deep merge) and the guard that
// refuses a container stored inside itself. Trees built by code can be nested to any depth;
// an explicit stack keeps these walks off the call stack.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json::TreeOps {

// Tracks the containers on the current walk path. Checking every level would cost a hash
// insert per container, so only levels from kCheckDepth on are tracked: a cycle repeats
// forever, so it always shows up among the deep levels.
class LoopGuard {
 public:
  static constexpr size_t kCheckDepth = 256;
  // depth: the level the container opens at (root = 1). Throws JsonException on a loop.
  void Enter(const void* container, size_t depth);
  void Leave(const void* container, size_t depth) {
    if (depth >= kCheckDepth) open_.erase(container);
  }

 private:
  std::unordered_set<const void*> open_;
};

// A deep, independent copy; values lose their Name, object members get their keys.
JTokenPtr CopyTree(const JToken& root);

// Deep merges: other's members/elements into target.
void MergeObject(JObject& target, const JObject& other);
void MergeArray(JArray& target, const JArray& other);

}  // namespace QPlugin::Data::Json::TreeOps
