/*
 * Reuses scene objects through a map from object name to a stack of inactive copies, and holds
 * small independent helpers for JSON, time, colour and lists. Giving an object back looks up its
 * pool by the object's current name, so a copy renamed in between misses the pool it came from.
 * The pools belong to the process, while the random source and the resources come from the current
 * world, and the helpers that need those throw without one.
 */
#include "foundation/common/Tools.h"

#include <cassert>
#include <ctime>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Graphic.h"

namespace {

// 2020-01-01 00:00 read as UTC: the base of local-clock deadlines.
constexpr std::int64_t kEpoch2020 = 1577836800;

const Pair<int, int> kOffsetL[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

engine::Random& WorldRandom() {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("Tools: no world for the random source");
  return world->random();
}

}  // namespace

// ---- the pool

struct Tools::PoolState {
  // Absent until the first pooled creation and dropped again by ClearPool.
  std::optional<std::map<std::string, std::vector<engine::Ref<engine::Object>>, std::less<>>> pools;
};

Tools::PoolState& Tools::Pools() {
  static PoolState state;  // one pool map for the process: pooled tiles are found by name
  return state;
}

engine::Object* Tools::InstantiateObject(engine::Object& original, engine::Vector3 pos,
                                         engine::Quaternion rotation) {
  PoolState& state = Pools();
  if (!state.pools) state.pools.emplace();
  const std::string name = original.name();
  auto it = state.pools->find(name);
  if (it != state.pools->end()) {
    auto& list = it->second;
    // Pooled objects destroyed meanwhile (with their page) are skipped.
    while (!list.empty() && !list.back()) list.pop_back();
    // Reuse sets only the active state, position and rotation here; anything else changed on the
    // copy is the caller's to reset.
    if (!list.empty()) {
      engine::Object* go = list.back().Get();
      list.pop_back();
      go->SetActive(true);
      go->SetPosition(pos);
      go->SetRotation(rotation);
      return go;
    }
  } else {
    // The entry is made although it is still empty: its presence is what lets Destroy pool copies
    // of this name instead of destroying them.
    state.pools->emplace(name, std::vector<engine::Ref<engine::Object>>{});
  }
  engine::Object* copy = engine::Instantiate(original);
  if (!copy) return nullptr;
  copy->SetName(name);  // so that Destroy finds its pool
  copy->SetPosition(pos);
  copy->SetRotation(rotation);
  return copy;
}

void Tools::Destroy(engine::Object* go) {
  PoolState& state = Pools();
  if (!go || !state.pools) return;
  auto it = state.pools->find(go->name());
  // Pools exist, but none for this name, so the object is really destroyed.
  if (it == state.pools->end()) {
    go->world().Destroy(go);
    return;
  }
  // An object given back twice is pooled once, so two creations never share it.
  for (const auto& ref : it->second)
    if (ref.Get() == go) return;
  it->second.emplace_back(go);
  go->SetActive(false);
}

void Tools::ClearPool() {
  Pools().pools.reset();
}

void Tools::DestroyPooled() {
  PoolState& state = Pools();
  if (state.pools)
    for (auto& [name, list] : *state.pools)
      for (auto& ref : list)
        if (engine::Object* go = ref.Get()) go->world().Destroy(go);
  // The lists now hold only objects that were destroyed, so they are dropped as well.
  ClearPool();
}

bool Tools::HasPools() {
  return Pools().pools.has_value();
}

size_t Tools::PooledCount(std::string_view name) {
  PoolState& state = Pools();
  if (!state.pools) return 0;
  auto it = state.pools->find(name);
  if (it == state.pools->end()) return 0;
  size_t n = 0;
  // Refs whose object is gone stay listed until a creation pops them, so the list's size could
  // count too many.
  for (const auto& ref : it->second) n += ref ? 1 : 0;
  return n;
}

// ---- the rest

const Pair<int, int>& Tools::GetOffsetL(int i) {
  assert(i >= 0 && "GetOffsetL needs i >= 0");
  // 6 gives slot 2, which is (0, 1). The unsigned cast keeps the index within 0 to 3 even where
  // assert is compiled out.
  return kOffsetL[static_cast<unsigned>(i) % 4u];
}

QPlugin::Data::Json::JTokenPtr Tools::GetLocalJson(std::string_view key) {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("Tools::GetLocalJson: no world");
  engine::AssetPtr asset =
      engine::EngineIo::Of(*world).resources().Load(key, engine::ResourceKind::Text);
  if (!asset) return nullptr;
  return QPlugin::Data::Json::JToken::Parse(asset->Text());
}

std::string Tools::TimeFormat(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t hours = seconds / 3600;
  // For 3725 seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds, giving "01:02:05".
  const std::int64_t minutes = seconds / 60 - hours * 60;
  const std::int64_t secs = seconds % 60;
  std::string out;
  // 36000 seconds are 10 hours, the first value whose hours have two digits by themselves.
  if (seconds < 36000) out += '0';
  out += std::to_string(hours);
  out += ':';
  if (minutes < 10) out += '0';
  out += std::to_string(minutes);
  out += ':';
  if (secs < 10) out += '0';
  out += std::to_string(secs);
  return out;
}

std::int64_t Tools::LocalSeconds2020(std::int64_t nowUnix) {
  const std::time_t t = static_cast<std::time_t>(nowUnix);
  std::tm local{};
  localtime_r(&t, &local);
  // With a zone offset of 7200, a `nowUnix` of 1577836800 gives 7200, which is 02:00 local time on
  // the first day.
  return nowUnix + local.tm_gmtoff - kEpoch2020;
}

std::int64_t Tools::DeadLine(std::int64_t seconds, std::int64_t nowUnix) {
  return LocalSeconds2020(nowUnix) + std::max<std::int64_t>(seconds, 0);
}

std::int64_t Tools::DeadLine(std::int64_t seconds) {
  return DeadLine(seconds, std::time(nullptr));
}

std::int64_t Tools::TimeLeft(std::int64_t deadline, std::int64_t nowUnix) {
  // Both terms include the zone offset, so it cancels out as long as it is the same as when the
  // deadline was made: a deadline of 90 seconds, asked about 30 seconds later, leaves 60.
  return std::max<std::int64_t>(deadline - LocalSeconds2020(nowUnix), 0);
}

std::int64_t Tools::TimeLeft(std::int64_t deadline) {
  return TimeLeft(deadline, std::time(nullptr));
}

std::vector<int>& Tools::Shuffle(std::vector<int>& list, engine::Random& random) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i + 1 < n; ++i) {
    // Slots before i are settled. j may be i itself, which leaves the element in place; list[j] is
    // indexed directly, so the draw has to stay below n.
    const int j = random.Range(i, n);
    if (list[i] != list[j]) std::swap(list[i], list[j]);
  }
  return list;
}

std::vector<int>& Tools::Shuffle(std::vector<int>& list) {
  // Lists this short return before the random source is asked for, so they need no world.
  if (list.size() < 2) return list;
  return Shuffle(list, WorldRandom());
}

void Tools::SetColor(engine::Object* transform, engine::Color c) {
  if (!transform) return;
  for (engine::ui::Graphic* g : transform->GetComponentsInChildren<engine::ui::Graphic>(false))
    g->SetColor(c);
}

void Tools::SetAlphaLow(engine::Object* transform, float alpha) {
  if (!transform) return;
  for (engine::ui::Graphic* g : transform->GetComponentsInChildren<engine::ui::Graphic>(false)) {
    engine::Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
  }
}

engine::Task Tools::LateCall(std::function<void()> func1, std::function<void()> func2, float time) {
  if (func1) func1();
  auto frame = [] {
    engine::World* world = engine::World::Current();
    return world ? world->time().deltaTime : 0.0f;
  };
  // The starting frame is charged before any wait: 0.5 with frames of 0.2 leaves 0.3, then 0.1,
  // then less than 0, so `func2` runs two frames later. A `time` used up by the starting frame
  // runs both calls without waiting.
  time -= frame();
  while (time > 0) {
    co_await engine::NextFrame();
    time -= frame();
  }
  if (func2) func2();
}
