// General helpers of the game core: a name-keyed pool of inactive copies (tiles), the built-in
// JSON loader, clock texts and deadlines, unit offsets, shuffling.
//
// The pool: Instantiate takes the last inactive copy pooled under the template object's name
// (last in, first out), or makes a new copy named like the template; Destroy gives an object
// back to the pool of its name, or destroys it when there is no such pool. ClearPool forgets
// every pool without destroying the pooled objects; DestroyPooled destroys them too (pooled
// copies often sit at the root, where nothing else would ever destroy them). Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector3.h"
#include "engine/json/JToken.h"
#include "foundation/common/Pair.h"

namespace engine {
class Random;
}

class Tools {
 public:
  // ---- the pool
  template <typename T>
  static T* Instantiate(T* original, engine::Vector3 pos, engine::Quaternion rotation) {
    engine::Object* copy = InstantiateObject(original->object(), pos, rotation);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  static engine::Object* InstantiateObject(engine::Object& original, engine::Vector3 pos,
                                           engine::Quaternion rotation);
  static void Destroy(engine::Object* go);
  static void ClearPool();
  static void DestroyPooled();
  // Inactive objects pooled under `name` (0 when there is no such pool).
  static size_t PooledCount(std::string_view name);
  static bool HasPools();

  // ---- offsets
  // (0, 0), (1, 0), (0, 1), (1, 1) for i mod 4; i must be >= 0.
  static const Pair<int, int>& GetOffsetL(int i);

  // ---- JSON
  // The built-in text resource `key` parsed (no downloaded replacement is consulted); none when
  // the resource is missing; damaged text throws as the JSON reader does (built-in data is
  // trusted and fails loudly).
  static QPlugin::Data::Json::JTokenPtr GetLocalJson(std::string_view key);

  // ---- time
  // "HH:mm:ss" with hours unwrapped ("100:00:00"); negative durations read as 0.
  static std::string TimeFormat(std::int64_t seconds);
  // Whole seconds from 2020-01-01 00:00 to now + max(seconds, 0), on the local clock.
  static std::int64_t DeadLine(std::int64_t seconds);
  static std::int64_t DeadLine(std::int64_t seconds, std::int64_t nowUnix);
  // The seconds left until `deadline` (a DeadLine value), 0 once it has passed.
  static std::int64_t TimeLeft(std::int64_t deadline);
  static std::int64_t TimeLeft(std::int64_t deadline, std::int64_t nowUnix);
  // Seconds from 2020-01-01 00:00 to the local wall-clock time of `nowUnix`.
  static std::int64_t LocalSeconds2020(std::int64_t nowUnix);

  // ---- colours
  // Every UI graphic on an active object under `transform` (itself included) gets colour `c`,
  // or keeps its colour with the alpha set to `alpha`.
  static void SetColor(engine::Object* transform, engine::Color c);
  static void SetAlphaLow(engine::Object* transform, float alpha);

  // ---- a delayed pair of calls, as a frame task: `func1` at once, `func2` once `time` seconds
  // of frame durations are used up (the current frame counts at once). Start it on a
  // component or the timer: UI::Timer::StartCoroutineByThis(Tools::LateCall(a, b, 0.5f)).
  static engine::Task LateCall(std::function<void()> func1, std::function<void()> func2,
                               float time);

  // ---- lists
  // Fisher-Yates with the current world's random source (or the one given).
  static std::vector<int>& Shuffle(std::vector<int>& list);
  static std::vector<int>& Shuffle(std::vector<int>& list, engine::Random& random);
  template <typename T>
  static bool ArrayContain(const std::vector<T>& array, const T& item) {
    return std::find(array.begin(), array.end(), item) != array.end();
  }

 private:
  struct PoolState;
  static PoolState& Pools();
};
