// JObject: a JSON object, its members kept in insertion order. Setting an existing key replaces
// the token in place; a new key is appended. Storing a token sets its Name to the key. Reading
// a missing key gives a new JNone named after the key and leaves the object unchanged.
//
// Each member remembers the key it is stored under, and writing, copying and merging use that
// key (a token stored under two keys is written under each of them, not twice under its last
// Name). Small objects are searched linearly; a hash index is built once an object grows past
// a few members.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/IToJson.h"
#include "engine/json/JCollection.h"
#include "engine/json/TokenPool.h"

namespace QPlugin::Data::Json {

class JObject final : public JCollection, public IToJson {
 public:
  // The value reads as a JTokenPtr (see JSlot.h); it must stay right after the key.
  struct Member {
    JName key;
    JSlot value;
  };
  using MemberList = std::vector<Member, PoolAllocator<Member>>;

  JObject() : JCollection(JType::Object, JForm::Object) {}
  ~JObject() override;

  // The parsed root when it is an object, else no token (JsonException on malformed text).
  static JObjectPtr Parse(std::string_view json);
  static JObjectPtr Parse(const char* json);  // null: JsonException, as JToken::Parse
  // The parsed object, or a new empty object (or def) on failure, empty text or another root.
  static JObjectPtr OptParse(std::string_view json);
  static JObjectPtr OptParse(std::string_view json, JObjectPtr def);
  static JObjectPtr OptParse(const char* json);  // null: a new empty object
  static JObjectPtr OptParse(const char* json, JObjectPtr def);

  using JToken::At;
  using JToken::Set;
  JTokenPtr At(std::string_view key) const override;
  JTokenPtr At(int index) const override;  // by the decimal text of index
  void Set(std::string_view key, JTokenPtr value) override;
  void Set(int index, JTokenPtr value) override;
  void Add(std::string_view key, JTokenPtr value) { Set(key, std::move(value)); }
  int Count() const override { return static_cast<int>(members_.size()); }
  bool Remove(std::string_view key);
  void Clear();
  bool ContainsKey(std::string_view key) const { return FindIndex(key) >= 0; }
  // The member's token, or nullptr when missing (no JNone is made).
  JToken* Find(std::string_view key) const;
  std::vector<std::string> Keys() const;
  const MemberList& Members() const { return members_; }

  JObjectPtr ToJson() override { return AsObject(); }
  JTokenPtr Copy() const override;
  // Deep merge of other into this object (nested objects and arrays merge, other members are
  // replaced by copies); returns this object.
  JObjectPtr Merge(const JObjectPtr& other);

  JObjectPtr AsObject() const override;
  JObjectPtr GetObject() const override { return AsObject(); }
  JObjectPtr OptObject(JObjectPtr) const override { return AsObject(); }
  using JToken::OptObject;

  size_t Size() const override { return members_.size(); }
  const JSlot& SlotAt(size_t i) const override { return members_[i].value; }

  // Enumeration yields the member tokens in order.
  class ValueIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JTokenPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const JTokenPtr*;
    using reference = const JTokenPtr&;
    ValueIterator() = default;
    explicit ValueIterator(MemberList::const_iterator it) : it_(it) {}
    reference operator*() const { return it_->value.Ref(); }
    pointer operator->() const { return &it_->value.Ref(); }
    ValueIterator& operator++() {
      ++it_;
      return *this;
    }
    ValueIterator operator++(int) {
      ValueIterator t = *this;
      ++it_;
      return t;
    }
    bool operator==(const ValueIterator& o) const { return it_ == o.it_; }

   private:
    MemberList::const_iterator it_;
  };
  ValueIterator begin() const { return ValueIterator(members_.begin()); }
  ValueIterator end() const { return ValueIterator(members_.end()); }

  // For the reader and the copier: stores a member, replacing an earlier one under the same
  // key in place (a repeated key in a text).
  void SetParsed(std::string_view key, JTokenPtr&& value);
  void SetParsed(std::string_view key, JSlot&& value);
  // For the reader: appends a member slot whose key the reader fills in directly, then
  // completes it with its value (a repeated key then replaces the earlier member's value).
  // Both answer the new member's slot, which the reader may fill before EndParsedMember().
  JSlot& BeginParsedMember(std::string_view key) {
    Member& m = members_.emplace_back();
    m.key.Assign(key);
    return m.value;
  }
  // As BeginParsedMember, for a key with at least 16 readable bytes from its start.
  [[gnu::flatten]] JSlot& BeginParsedMemberPadded(std::string_view key) {
    Member& m = members_.emplace_back();
    m.key.InitPadded(key);
    return m.value;
  }
  void EndParsedMember(JSlot&& value) {
    members_.back().value = std::move(value);
    EndParsedMember();
  }
  // As EndParsedMember, for a slot filled already marked as a member's (JSlot::Fill), told
  // whether it holds a token: the fresh slot is not read back.
  void EndParsedMarkedMember(bool maybeRepeated, bool token) {
    Member& last = members_.back();
    if (token) last.value.TokenIfAny()->SetName(last.key);
    EndMember(maybeRepeated);
  }
  // Completes the member whose slot the reader filled. maybeRepeated false: the caller knows
  // the key is new to this object (the reader keeps a digest of the keys it has read).
  void EndParsedMember(bool maybeRepeated = true) {
    Member& last = members_.back();
    if (JToken* t = last.value.TokenIfAny()) t->SetName(last.key);
    last.value.MarkMember();
    EndMember(maybeRepeated);
  }

 private:
  void EndMember(bool maybeRepeated) {
    const Member& last = members_.back();
    const size_t n = members_.size();
    if (n == 1) return;
    if (n > kIndexThreshold) {
      EndRepeatableMember();
      return;
    }
    if (!maybeRepeated) return;
    for (size_t i = 0; i + 1 < n; ++i) {
      if (members_[i].key == last.key) {
        EndRepeatableMember();
        return;
      }
    }
  }

 public:
  void Reserve(size_t n) { members_.reserve(n); }

 private:
  static constexpr size_t kIndexThreshold = 8;

  long FindIndex(std::string_view key) const;
  void Store(std::string_view key, JSlot&& value, long at);
  void IndexInsert(size_t pos);
  // The rest of EndParsedMember for a repeated key or an indexed object.
  void EndRepeatableMember();
  void RebuildIndex();

  MemberList members_;
  // Open-addressing table of member positions + 1 (0 = empty); only for larger objects.
  // Held by pointer so small objects pay 8 bytes for it.
  std::unique_ptr<std::vector<uint32_t>> index_;
};

}  // namespace QPlugin::Data::Json
