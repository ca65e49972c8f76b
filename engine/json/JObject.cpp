// JObject: insertion-ordered members, linear search for small objects and an open-addressing
// index of member positions once an object grows past kIndexThreshold members.
#include "engine/json/JObject.h"

#include <cstddef>
#include <functional>

#include "engine/json/JNone.h"
#include "engine/json/JNull.h"
#include "engine/json/JsonReader.h"
#include "engine/json/TreeOps.h"
#include "engine/json/TreePrefetch.h"

namespace QPlugin::Data::Json {

// Keeps the members in one vector, where a write either replaces a value in place or appends a
// member and then passes its position to the index. Lookups by key go through FindIndex, which
// scans the vector or probes the index, so both must agree: removing a member shifts later
// positions and therefore rebuilds the table. Values stay inline in their slots until a lookup
// hands out a token. A member value made into a token steps back over one JName to find its key,
// which is why the layout is checked here.
static_assert(offsetof(JObject::Member, value) == sizeof(JName),
              "an inline member value finds its key just before it");

namespace {
size_t HashKey(std::string_view key) {
  return std::hash<std::string_view>{}(key);
}
}  // namespace

JObject::~JObject() {
  // Nothing nested to free (a record of inline values): the list's own release does it all.
  bool holdsTokens = false;
  // TokenIfAny makes no token for an inline value, so the scan allocates nothing. Long inline
  // texts don't count as tokens; their slots free them with the list.
  for (const auto& m : members_) {
    if (!m.value.IsInline() && m.value.TokenIfAny()) {
      holdsTokens = true;
      break;
    }
  }
  if (!holdsTokens) return;
  if (ReleaseDepthExceeded()) {
    for (auto& m : members_) {
      if (OnlyHolderOfContainer(m.value)) DeferRelease(m.value.Take());
    }
    return;  // what is left frees without recursing
  }
  ReleaseScope scope;
  // Children are scattered in memory: fetch a few ahead of the one being released.
  const size_t n = members_.size();
  for (size_t i = 0; i < n; ++i) {
    TreePrefetch::Ahead(i, n, [&](size_t k) { return members_[k].value.TokenIfAny(); });
    // Assigning an empty slot releases the child at this point, inside the scope and in step with
    // the prefetch, so the clear below finds only empty slots.
    members_[i].value = JSlot();
  }
  members_.clear();
}

// ---- parsing -------------------------------------------------------------------------------

JObjectPtr JObject::Parse(std::string_view json) {
  JTokenPtr root = JsonReader::Read(json);
  if (!root || root->Form() != JForm::Object) return nullptr;
  // The form check above is what makes this unchecked downcast valid.
  return std::static_pointer_cast<JObject>(std::shared_ptr<JToken>(std::move(root)));
}

JObjectPtr JObject::Parse(const char* json) {
  if (!json) throw JsonException("Input string is absent");
  return Parse(std::string_view(json));
}

JObjectPtr JObject::OptParse(const char* json) {
  return json ? OptParse(std::string_view(json)) : MakeToken<JObject>();
}

JObjectPtr JObject::OptParse(const char* json, JObjectPtr def) {
  // A null text answers def itself, which may be null, and parses nothing.
  return json ? OptParse(std::string_view(json), std::move(def)) : def;
}

JObjectPtr JObject::OptParse(std::string_view json) {
  return OptParse(json, MakeToken<JObject>());
}

// Both failures end in def: a thrown std::exception, and the null that Parse gives for a root that
// is not an object. The caller gets the very object passed in, not a copy.
JObjectPtr JObject::OptParse(std::string_view json, JObjectPtr def) {
  try {
    JObjectPtr o = Parse(json);
    return o ? o : def;
  } catch (const std::exception&) {
    return def;
  }
}

// ---- lookup --------------------------------------------------------------------------------

long JObject::FindIndex(std::string_view key) const {
  if (!index_) {
    for (size_t i = 0; i < members_.size(); ++i) {
      if (members_[i].key == key) return static_cast<long>(i);
    }
    return -1;
  }
  const auto& index = *index_;
  // The table size is a power of two, so masking with size - 1 keeps a slot in range and wraps the
  // probe: with 64 slots, the one after 63 is 0.
  size_t mask = index.size() - 1;
  for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
    uint32_t v = index[slot];
    // An empty slot ends the search. One always turns up because the table is kept at most half
    // full.
    if (v == 0) return -1;
    if (members_[v - 1].key == key) return static_cast<long>(v - 1);
  }
}

JToken* JObject::Find(std::string_view key) const {
  long i = FindIndex(key);
  // Reading the slot makes the token if the value was inline. The object keeps ownership, so the
  // raw pointer lasts only as long as something holds that token.
  return i < 0 ? nullptr : members_[static_cast<size_t>(i)].value.get();
}

JTokenPtr JObject::At(std::string_view key) const {
  long i = FindIndex(key);
  if (i < 0) return MakeToken<JNone>(std::string(key));
  return members_[static_cast<size_t>(i)].value.Ref();
}

JTokenPtr JObject::At(int index) const {
  // Indexes are keys here, not positions: At(2) looks for the key "2", wherever that member
  // stands.
  return At(std::string_view(std::to_string(index)));
}

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(members_.size());
  for (const auto& m : members_) keys.push_back(m.key.str());
  return keys;
}

// ---- changes -------------------------------------------------------------------------------

void JObject::Set(std::string_view key, JTokenPtr value) {
  // A null pointer is stored as a JNull token, so the key exists afterwards. SetParsed makes no
  // such replacement.
  if (!value) value = MakeToken<JNull>();
  Store(key, JSlot(std::move(value)), FindIndex(key));
}

void JObject::Set(int index, JTokenPtr value) {
  Set(std::string_view(std::to_string(index)), std::move(value));
}

void JObject::SetParsed(std::string_view key, JTokenPtr&& value) {
  long at = FindIndex(key);
  Store(key, JSlot(std::move(value)), at);
}

void JObject::SetParsed(std::string_view key, JSlot&& value) {
  long at = FindIndex(key);
  Store(key, std::move(value), at);
}

// Expects the finished member to be last in the list and not yet indexed. A repeat gives its value
// to the earlier member and drops out, so the first position and the last value win.
void JObject::EndRepeatableMember() {
  Member& last = members_.back();
  long at = -1;
  if (!index_) {
    // Stops before the last member, which would otherwise match itself.
    for (size_t i = 0; i + 1 < members_.size(); ++i) {
      if (members_[i].key == last.key) {
        at = static_cast<long>(i);
        break;
      }
    }
  } else {
    at = FindIndex(last.key);  // the index does not hold the new slot yet
  }
  if (at >= 0) {
    members_[static_cast<size_t>(at)].value = std::move(last.value);
    members_.pop_back();
    return;
  }
  IndexInsert(members_.size() - 1);
}

void JObject::Store(std::string_view key, JSlot&& value, long at) {
  // A token is named now; an inline value is only marked, and takes its name from the key beside
  // it if a token is made later.
  if (JToken* t = value.TokenIfAny()) t->SetName(key);
  value.MarkMember();
  if (at >= 0) {
    members_[static_cast<size_t>(at)].value = std::move(value);
    return;
  }
  Member& m = members_.emplace_back();
  m.key.Assign(key);
  m.value = std::move(value);
  // Must come after the key is assigned, because the index hashes the stored key.
  IndexInsert(members_.size() - 1);
}

void JObject::IndexInsert(size_t pos) {
  if (members_.size() <= kIndexThreshold) return;
  // Keep the table at most half full.
  if (!index_ || index_->size() < members_.size() * 2) {
    RebuildIndex();
    return;
  }
  auto& index = *index_;
  size_t mask = index.size() - 1;
  size_t slot = HashKey(members_[pos].key) & mask;
  while (index[slot] != 0) slot = (slot + 1) & mask;
  // Positions are stored plus one since 0 means empty: member 0 is stored as 1.
  index[slot] = static_cast<uint32_t>(pos + 1);
}

void JObject::RebuildIndex() {
  // An object that has shrunk to 8 members or fewer drops its table and is scanned again.
  if (members_.size() <= kIndexThreshold) {
    index_.reset();
    return;
  }
  if (!index_) index_ = std::make_unique<std::vector<uint32_t>>();
  // Sizing for four slots per member leaves room to grow: 9 members need 36, which rounds up to
  // 64, and the next rebuild on insertion comes at the 33rd member.
  size_t cap = 16;
  while (cap < members_.size() * 4) cap *= 2;
  auto& index = *index_;
  index.assign(cap, 0);
  size_t mask = cap - 1;
  for (size_t i = 0; i < members_.size(); ++i) {
    size_t slot = HashKey(members_[i].key) & mask;
    while (index[slot] != 0) slot = (slot + 1) & mask;
    index[slot] = static_cast<uint32_t>(i + 1);
  }
}

bool JObject::Remove(std::string_view key) {
  long i = FindIndex(key);
  if (i < 0) return false;
  // The value is held aside so that it is released on return, after the list and index agree
  // again.
  JSlot removed = std::move(members_[static_cast<size_t>(i)].value);
  members_.erase(members_.begin() + i);
  RebuildIndex();
  return true;
}

void JObject::Clear() {
  // The members move to a local list first, so the object is already empty while its old children
  // are released.
  MemberList old;
  old.swap(members_);
  index_.reset();
  ReleaseScope scope;
  old.clear();
}

// ---- copy and merge ----------------------------------------------------------------------------

JTokenPtr JObject::Copy() const {
  return TreeOps::CopyTree(*this);
}

JObjectPtr JObject::Merge(const JObjectPtr& other) {
  // A null other changes nothing, and this object is still returned.
  if (other) TreeOps::MergeObject(*this, *other);
  return AsObject();
}

JObjectPtr JObject::AsObject() const {
  return std::static_pointer_cast<JObject>(std::shared_ptr<JToken>(SharedThis()));
}

}  // namespace QPlugin::Data::Json
