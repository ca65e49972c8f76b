// JCollection: the abstract base of JObject and JArray: an ordered sequence of tokens that can
// be enumerated, and the dotted path lookup Get("a.b.0").
//
// Containers release deep trees with bounded recursion (see ReleaseScope), so a tree nested a
// million levels by code is freed safely.
#pragma once

#include <iterator>
#include <vector>

#include "engine/json/JSlot.h"
#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JCollection : public JToken {
 public:
  // Enumeration of the tokens in order (object members' values, array elements).
  virtual size_t Size() const = 0;
  virtual const JSlot& SlotAt(size_t i) const = 0;
  // The token at i (made now when the slot holds an inline value).
  const JTokenPtr& TokenAt(size_t i) const { return SlotAt(i).Ref(); }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JTokenPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const JTokenPtr*;
    using reference = const JTokenPtr&;
    Iterator() = default;
    Iterator(const JCollection* c, size_t i) : c_(c), i_(i) {}
    reference operator*() const { return c_->TokenAt(i_); }
    pointer operator->() const { return &c_->TokenAt(i_); }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator t = *this;
      ++i_;
      return t;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const JCollection* c_ = nullptr;
    size_t i_ = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Size()); }

  JCollectionPtr AsCollection() const override;
  JCollectionPtr GetCollection() const override { return AsCollection(); }
  JCollectionPtr OptCollection(JCollectionPtr) const override { return AsCollection(); }
  using JToken::OptCollection;

  JTokenPtr Get(std::string_view path) const override;

 protected:
  JCollection(JType type, JForm form) : JToken(type, form) {}
  // A child that a too-deep destructor hands to DeferRelease rather than freeing in place.
  static bool OnlyHolderOfContainer(const JSlot& s) {
    JToken* p = s.TokenIfAny();
    return p && (p->Form() == JForm::Object || p->Form() == JForm::Array) && s.SoleHolder();
  }
  // Destructors free their children inside a ReleaseScope. Past a fixed nesting of destructors
  // a container hands its container children to the outermost scope instead (DeferRelease),
  // which frees them after the stack has unwound: recursion stays bounded at any tree depth.
  static bool ReleaseDepthExceeded();
  static void DeferRelease(JTokenPtr&& t);
  class ReleaseScope {
   public:
    ReleaseScope();
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;

   private:
    bool outermost_;
    std::vector<JTokenPtr> deferred_;
  };
};

}  // namespace QPlugin::Data::Json
