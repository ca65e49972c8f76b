// OrderedMap<K, V>: a dictionary that enumerates in insertion order (what the saved JSON
// collections rely on), with hashed lookup. Removing keeps the order of the rest.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QPlugin::Data::Json {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  // Only read access while iterating: changing a key in place would break the index.
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [k, v] : items) Add(k, v);
  }

  // Adds a new key; throws std::invalid_argument when the key is already present.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
  }
  bool TryAdd(const K& key, V value) {
    auto [it, inserted] = index_.try_emplace(key, items_.size());
    if (!inserted) return false;
    items_.emplace_back(key, std::move(value));
    return true;
  }
  // The value under key, added (default-constructed) at the end when missing.
  V& operator[](const K& key) {
    auto [it, inserted] = index_.try_emplace(key, items_.size());
    if (inserted) items_.emplace_back(key, V{});
    return items_[it->second].second;
  }
  const V& at(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("key not found");
    return items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index_.clear();
    for (size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
    return true;
  }
  void Clear() {
    items_.clear();
    index_.clear();
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  // Equal when both hold the same pairs in the same order.
  bool operator==(const OrderedMap& o) const { return items_ == o.items_; }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace QPlugin::Data::Json
