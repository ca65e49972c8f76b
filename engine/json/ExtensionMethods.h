// ExtensionMethods: the game's keyed collections as JSON arrays of small records and back, and
// two helpers that cut a list into chunks. Dictionaries are written as arrays of records (never
// as objects) so integer keys stay integers; the record field names are part of the saved
// format. Readers use the strict accessors and fail with the model's exceptions (a missing or
// mistyped field, a text that is not an array, a repeated key); nothing half-read is returned.
#pragma once

#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JArray.h"
#include "engine/json/JObject.h"
#include "engine/json/OrderedMap.h"

namespace QPlugin::Data::Json {

struct ExtensionMethods {
  // [{"dict_key":k,"dict_value":v}, ...]
  static JTokenPtr DictToJson_Int_Bool(const OrderedMap<int, bool>& need_save_dict);
  static JTokenPtr DictToJson_Int_Int(const OrderedMap<int, int>& need_save_dict);
  static JTokenPtr ToJsonDic(const OrderedMap<int, int>& need_save_dict);
  static JTokenPtr DictToJson_Int_String(const OrderedMap<int, std::string>& need_save_dict);
  // An absent text is written as null.
  static JTokenPtr DictToJson_Int_String(
      const OrderedMap<int, std::optional<std::string>>& need_save_dict);
  static JTokenPtr DictIntToIntArr(const OrderedMap<int, std::vector<int>>& need_save_dict);
  // [{"dict_dict_key":k,"dict_dict_value":[entry records of the inner dictionary]}, ...]
  static JTokenPtr ToJsonDict_Dict_Int_Int(
      const OrderedMap<int, OrderedMap<int, int>>& need_save_dict);

  // [{"levelId":k,"isLocked":v}, ...]
  static JTokenPtr ToJson(const OrderedMap<int, bool>& map);
  // [{"gameDiff":k,"maxLevel":v}, ...]
  static JTokenPtr ToJson(const OrderedMap<int, int>& gameDiffAndMaxLevel);
  // [{"gameDiff":k,"levelList":[...]}, ...]
  static JTokenPtr ToJson(const OrderedMap<int, std::vector<int>>& diff2Index);

  // A set of integers: [i, ...] in the set's enumeration order.
  template <std::ranges::input_range R>
  requires std::is_same_v < std::ranges::range_value_t<R>,
  int > static JTokenPtr ToJson(const R& themes) {
    return JArray::From(themes, [](int v) { return JTokenPtr(v); });
  }
  // A set of texts: ["a", ...]; an absent text as null.
  template <std::ranges::input_range R>
  requires(
      std::is_same_v<std::ranges::range_value_t<R>, std::string> ||
      std::is_same_v<std::ranges::range_value_t<R>, std::optional<std::string>>) static JTokenPtr
      ToJson(const R& strings) {
    return JArray::From(strings, [](const auto& s) { return JTokenPtr(s); });
  }
  // A two-component integer vector: [x, y].
  template <class V>
  requires requires(const V& v) {
    { v.x } -> std::convertible_to<int>;
    { v.y } -> std::convertible_to<int>;
  } &&(!requires(const V& v) { v.z; }) static JTokenPtr ToJson(const V& vector) {
    auto a = MakeToken<JArray>();
    a->Add(static_cast<int>(vector.x));
    a->Add(static_cast<int>(vector.y));
    return a;
  }
  // A colour: [r, g, b] as floats; alpha is not written.
  template <class C>
  requires requires(const C& c) {
    { c.r } -> std::convertible_to<float>;
    { c.g } -> std::convertible_to<float>;
    { c.b } -> std::convertible_to<float>;
    c.a;
  }
  static JTokenPtr ToJson(const C& color) {
    auto a = MakeToken<JArray>();
    a->Add(static_cast<float>(color.r));
    a->Add(static_cast<float>(color.g));
    a->Add(static_cast<float>(color.b));
    return a;
  }
  // JArray::From(list): Create of each element.
  template <class R>
  static JTokenPtr ListToJson(const R& list) {
    return JArray::From(list);
  }

  static OrderedMap<int, bool> DictFromJson_Int_Bool(std::string_view json_str);
  static OrderedMap<int, int> DictFromJson_Int_Int(std::string_view json_str);
  static OrderedMap<int, std::string> DictFromJson_Int_String(std::string_view json_str);
  static OrderedMap<int, std::vector<int>> DictFromJson(std::string_view json_str);
  static OrderedMap<int, OrderedMap<int, int>> FromJsonDict_Dict_Int_Int(std::string_view json_str);

  // Consecutive chunks of num elements (the last one shorter); num must be at least 1
  // (std::invalid_argument otherwise).
  template <class T>
  static std::vector<std::vector<T>> SplitListToList(const std::vector<T>& list, int num) {
    CheckChunk(num);
    std::vector<std::vector<T>> out;
    for (size_t i = 0; i < list.size(); i += static_cast<size_t>(num)) {
      size_t end = std::min(list.size(), i + static_cast<size_t>(num));
      out.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                       list.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return out;
  }
  // The same chunks keyed by the position of each chunk's last element.
  template <class T>
  static OrderedMap<int, std::vector<T>> SplitList(const std::vector<T>& list, int num) {
    CheckChunk(num);
    OrderedMap<int, std::vector<T>> out;
    for (size_t i = 0; i < list.size(); i += static_cast<size_t>(num)) {
      size_t end = std::min(list.size(), i + static_cast<size_t>(num));
      out.Add(static_cast<int>(end - 1),
              std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(i),
                             list.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return out;
  }

 private:
  static void CheckChunk(int num) {
    if (num < 1) throw std::invalid_argument("chunk size must be at least 1");
  }
};

}  // namespace QPlugin::Data::Json
