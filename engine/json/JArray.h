// JArray: a JSON array, a list of tokens. Index reads outside the array fail with
// JIndexOutOfRangeException; a key index ("2") is parsed as a decimal integer. Storing no token
// stores a JNull. Also holds the body of JToken::Create, which builds arrays from ranges.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/json/JBool.h"
#include "engine/json/JCollection.h"
#include "engine/json/JDouble.h"
#include "engine/json/JFloat.h"
#include "engine/json/JInt.h"
#include "engine/json/JLong.h"
#include "engine/json/JNull.h"
#include "engine/json/JString.h"
#include "engine/json/TokenPool.h"

namespace QPlugin::Data::Json {

class JArray final : public JCollection {
 public:
  // The elements; each reads as a JTokenPtr (see JSlot.h).
  using JTokenList = std::vector<JSlot, PoolAllocator<JSlot>>;

  JArray() : JCollection(JType::Array, JForm::Array) {}
  // Create of each item in order.
  template <std::ranges::input_range R>
  requires(!std::is_same_v<std::remove_cvref_t<R>, JArray>) explicit JArray(const R& items)
      : JArray() {
    AddRange(items);
  }
  ~JArray() override;

  static JArrayPtr Parse(std::string_view json);
  static JArrayPtr Parse(const char* json);  // null: JsonException, as JToken::Parse
  static JArrayPtr OptParse(std::string_view json);
  static JArrayPtr OptParse(std::string_view json, JArrayPtr def);
  static JArrayPtr OptParse(const char* json);  // null: a new empty array
  static JArrayPtr OptParse(const char* json, JArrayPtr def);

  // A new array of func(item) for each item, in order.
  template <class R, class F>
  static JArrayPtr From(const R& items, F&& func) {
    auto a = MakeToken<JArray>();
    for (const auto& item : items) a->Add(JTokenPtr(func(item)));
    return a;
  }
  // A new array of Create(item) for each item.
  template <class R>
  static JArrayPtr From(const R& items) {
    auto a = MakeToken<JArray>();
    a->AddRange(items);
    return a;
  }

  using JToken::At;
  using JToken::Set;
  JTokenPtr At(int index) const override;
  void Set(int index, JTokenPtr value) override;
  JTokenPtr At(std::string_view key) const override;
  void Set(std::string_view key, JTokenPtr value) override;
  int Count() const override { return static_cast<int>(list_.size()); }
  bool IsReadOnly() const { return false; }

  JTokenPtr First() const { return list_.empty() ? JTokenPtr() : list_.front().Ref(); }
  JTokenPtr Last() const { return list_.empty() ? JTokenPtr() : list_.back().Ref(); }

  void Add(JTokenPtr value);
  void Insert(int index, JTokenPtr value);
  template <class R>
  void AddRange(const R& items) {
    if constexpr (detail::IsOptional<R>::value) {
      if (items) AddRange(*items);
    } else {
      for (const auto& item : items) Add(Create(item));
    }
  }
  bool Remove(const JTokenPtr& value);
  int IndexOf(const JTokenPtr& value) const;
  bool Contains(const JTokenPtr& value) const { return IndexOf(value) >= 0; }
  void RemoveAt(int index);
  void Clear();
  // Copies the elements into target from position start (std::out_of_range when they don't fit).
  void CopyTo(std::span<JTokenPtr> target, int start) const;

  template <class F>
  auto ToList(F&& func) const {
    std::vector<std::invoke_result_t<F&, const JTokenPtr&>> out;
    out.reserve(list_.size());
    for (const auto& t : list_) out.push_back(func(t.Ref()));
    return out;
  }
  template <class F>
  auto ToArray(F&& func) const {
    return ToList(std::forward<F>(func));
  }

  JTokenPtr Copy() const override;
  // Element-wise deep merge: objects and arrays merge, other elements are replaced by copies,
  // extra elements of other are appended; returns this array.
  JArrayPtr Merge(const JArrayPtr& other);

  JArrayPtr AsArray() const override;
  JArrayPtr GetArray() const override { return AsArray(); }
  JArrayPtr OptArray(JArrayPtr) const override { return AsArray(); }
  using JToken::OptArray;

  const JTokenList& List() const { return list_; }
  JTokenList::const_iterator begin() const { return list_.begin(); }
  JTokenList::const_iterator end() const { return list_.end(); }
  size_t Size() const override { return list_.size(); }
  const JSlot& SlotAt(size_t i) const override { return list_[i]; }

  // For the reader and the copier: appends a token or inline value known not to be null.
  void AddParsed(JSlot&& value) { list_.push_back(std::move(value)); }
  void AddParsed(JTokenPtr&& value) { list_.emplace_back(std::move(value)); }
  void Reserve(size_t n) { list_.reserve(n); }
  // For the reader: gives back the list's spare room when it is more than a little.
  void TrimParsed() {
    if (list_.capacity() - list_.size() > 8) list_.shrink_to_fit();
  }
  // For the reader: a new empty slot at the end, to be filled with JSlot::Fill.
  JSlot& AppendParsedSlot() { return list_.emplace_back(); }

 private:
  void CheckIndex(long long index, bool allowEnd) const;

  JTokenList list_;
};

// ---- JToken::Create --------------------------------------------------------------------------

template <class T>
JTokenPtr JToken::Create(const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::nullopt_t>) {
    return MakeToken<JNull>();
  } else if constexpr (std::is_same_v<U, JTokenPtr>) {
    return value ? value : JTokenPtr(MakeToken<JNull>());
  } else if constexpr (requires { typename U::element_type; } &&
                       std::is_convertible_v<U, std::shared_ptr<JToken>>) {
    return value ? JTokenPtr(value) : JTokenPtr(MakeToken<JNull>());
  } else if constexpr (std::is_same_v<U, JPlainValue>) {
    return Create(static_cast<const JPlainValue&>(value));
  } else if constexpr (std::is_same_v<U, bool>) {
    return MakeToken<JBool>(value);
  } else if constexpr (std::is_same_v<U, int32_t>) {
    return MakeToken<JInt>(value);
  } else if constexpr (std::is_same_v<U, int64_t> || std::is_same_v<U, long long>) {
    return MakeToken<JLong>(static_cast<int64_t>(value));
  } else if constexpr (std::is_same_v<U, float>) {
    return MakeToken<JFloat>(value);
  } else if constexpr (std::is_same_v<U, double>) {
    return MakeToken<JDouble>(value);
  } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    return MakeToken<JString>(std::string(value));
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    if (!value) return MakeToken<JNull>();
    return MakeToken<JString>(std::string(value));
  } else if constexpr (std::is_array_v<U> &&
                       std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
    return MakeToken<JString>(std::string(value));
  } else if constexpr (detail::IsOptional<U>::value) {
    if (!value) return MakeToken<JNull>();
    return Create(*value);
  } else if constexpr (std::ranges::input_range<const U>) {
    return MakeToken<JArray>(value);
  } else {
    FailCast(JTypeNameOf(typeid(U)));
  }
}

}  // namespace QPlugin::Data::Json
