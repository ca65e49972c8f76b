// JArray: bounds-checked element access, key indexes parsed as decimal integers, and the
// list operations that compare with Equals.
#include "engine/json/JArray.h"

#include <charconv>
#include <stdexcept>

#include "engine/json/JsonReader.h"
#include "engine/json/TreeOps.h"
#include "engine/json/TreePrefetch.h"

namespace QPlugin::Data::Json {

JArray::~JArray() {
  // Nothing nested to free (a record of inline values): the list's own release does it all.
  bool holdsTokens = false;
  for (const auto& m : list_) {
    if (!m.IsInline() && m.TokenIfAny()) {
      holdsTokens = true;
      break;
    }
  }
  if (!holdsTokens) return;
  if (ReleaseDepthExceeded()) {
    for (auto& v : list_) {
      if (OnlyHolderOfContainer(v)) DeferRelease(v.Take());
    }
    return;  // what is left frees without recursing
  }
  ReleaseScope scope;
  // Children are scattered in memory: fetch a few ahead of the one being released.
  const size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    TreePrefetch::Ahead(i, n, [&](size_t k) { return list_[k].TokenIfAny(); });
    list_[i] = JSlot();
  }
  list_.clear();
}

JArrayPtr JArray::Parse(std::string_view json) {
  JTokenPtr root = JsonReader::Read(json);
  if (!root || root->Form() != JForm::Array) return nullptr;
  return std::static_pointer_cast<JArray>(std::shared_ptr<JToken>(std::move(root)));
}

JArrayPtr JArray::Parse(const char* json) {
  if (!json) throw JsonException("Input string is absent");
  return Parse(std::string_view(json));
}

JArrayPtr JArray::OptParse(const char* json) {
  return json ? OptParse(std::string_view(json)) : MakeToken<JArray>();
}

JArrayPtr JArray::OptParse(const char* json, JArrayPtr def) {
  return json ? OptParse(std::string_view(json), std::move(def)) : def;
}

JArrayPtr JArray::OptParse(std::string_view json) {
  return OptParse(json, MakeToken<JArray>());
}

JArrayPtr JArray::OptParse(std::string_view json, JArrayPtr def) {
  try {
    JArrayPtr a = Parse(json);
    return a ? a : def;
  } catch (const std::exception&) {
    return def;
  }
}

void JArray::CheckIndex(long long index, bool allowEnd) const {
  long long count = static_cast<long long>(list_.size());
  if (index < 0 || index > count || (index == count && !allowEnd)) {
    throw JIndexOutOfRangeException::Make(index, count, NameView());
  }
}

JTokenPtr JArray::At(int index) const {
  CheckIndex(index, false);
  return list_[static_cast<size_t>(index)].Ref();
}

void JArray::Set(int index, JTokenPtr value) {
  CheckIndex(index, false);
  if (!value) value = MakeToken<JNull>();
  list_[static_cast<size_t>(index)] = JSlot(std::move(value));
}

namespace {
// A key used as an index: a decimal integer, optionally signed, nothing else.
bool KeyToIndex(std::string_view key, int& index) {
  const char* b = key.data();
  const char* e = b + key.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, index);
  return r.ec == std::errc() && r.ptr == e && b != e;
}
}  // namespace

JTokenPtr JArray::At(std::string_view key) const {
  int index = 0;
  if (!KeyToIndex(key, index)) Fail("Get[string]");
  return At(index);
}

void JArray::Set(std::string_view key, JTokenPtr value) {
  int index = 0;
  if (!KeyToIndex(key, index)) Fail("Set[string]");
  Set(index, std::move(value));
}

void JArray::Add(JTokenPtr value) {
  if (!value) value = MakeToken<JNull>();
  list_.emplace_back(std::move(value));
}

void JArray::Insert(int index, JTokenPtr value) {
  CheckIndex(index, true);
  if (!value) value = MakeToken<JNull>();
  list_.insert(list_.begin() + index, JSlot(std::move(value)));
}

int JArray::IndexOf(const JTokenPtr& value) const {
  for (size_t i = 0; i < list_.size(); ++i) {
    if (list_[i].Ref() == value) return static_cast<int>(i);
  }
  return -1;
}

bool JArray::Remove(const JTokenPtr& value) {
  int i = IndexOf(value);
  if (i < 0) return false;
  RemoveAt(i);
  return true;
}

void JArray::RemoveAt(int index) {
  CheckIndex(index, false);
  JSlot removed = std::move(list_[static_cast<size_t>(index)]);
  list_.erase(list_.begin() + index);
}

void JArray::Clear() {
  JTokenList old;
  old.swap(list_);
  ReleaseScope scope;
  old.clear();
}

void JArray::CopyTo(std::span<JTokenPtr> target, int start) const {
  if (start < 0 || static_cast<size_t>(start) > target.size() ||
      target.size() - static_cast<size_t>(start) < list_.size()) {
    throw std::out_of_range("JArray::CopyTo: the target is too small");
  }
  for (size_t i = 0; i < list_.size(); ++i) {
    target[static_cast<size_t>(start) + i] = list_[i].Ref();
  }
}

JTokenPtr JArray::Copy() const {
  return TreeOps::CopyTree(*this);
}

JArrayPtr JArray::Merge(const JArrayPtr& other) {
  if (other) TreeOps::MergeArray(*this, *other);
  return AsArray();
}

JArrayPtr JArray::AsArray() const {
  return std::static_pointer_cast<JArray>(std::shared_ptr<JToken>(SharedThis()));
}

}  // namespace QPlugin::Data::Json
