// Internal: software prefetching for walks over a container's children (writing, freeing).
// Tokens are separate heap cells, so a walk is a chain of dependent loads; asking for the
// element four places ahead, the child list of the one two ahead and the first children of the
// next one keeps several loads in flight instead of one.
#pragma once

#include <algorithm>

#include "engine/json/JArray.h"
#include "engine/json/JObject.h"

namespace QPlugin::Data::Json::TreePrefetch {

inline void Token(const JToken* t) {
  if (!t) return;
  const char* p = reinterpret_cast<const char*>(t);
  __builtin_prefetch(p - 8);  // the reference counts just before the token
  __builtin_prefetch(p + 40);
}

inline void Storage(const JToken* t) {
  if (!t) return;
  if (t->Form() == JForm::Object) {
    const auto& m = static_cast<const JObject*>(t)->Members();
    if (!m.empty()) __builtin_prefetch(m.data());
  } else if (t->Form() == JForm::Array) {
    const auto& l = static_cast<const JArray*>(t)->List();
    if (!l.empty()) __builtin_prefetch(l.data());
  }
}

inline void Children(const JToken* t) {
  if (!t) return;
  if (t->Form() == JForm::Object) {
    const auto& m = static_cast<const JObject*>(t)->Members();
    for (size_t k = 0, n = std::min<size_t>(m.size(), 4); k < n; ++k)
      Token(m[k].value.TokenIfAny());
  } else if (t->Form() == JForm::Array) {
    const auto& l = static_cast<const JArray*>(t)->List();
    for (size_t k = 0, n = std::min<size_t>(l.size(), 4); k < n; ++k) Token(l[k].TokenIfAny());
  }
}

// Call while handling element i of n; at(k) gives element k's token.
template <class At>
inline void Ahead(size_t i, size_t n, At at) {
  if (i + 4 < n) Token(at(i + 4));
  if (i + 2 < n) Storage(at(i + 2));
  if (i + 1 < n) Children(at(i + 1));
}

}  // namespace QPlugin::Data::Json::TreePrefetch
