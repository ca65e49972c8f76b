// ExtensionMethods: the saved-collection record formats, written and read.
#include "engine/json/ExtensionMethods.h"

namespace QPlugin::Data::Json {

namespace {

// Adds the key field before the value field. Callers may pass a bool, an int or a text as the
// value; it converts to a JTokenPtr on the way in.
JObjectPtr Record(const char* keyName, int key, const char* valueName, JTokenPtr value) {
  auto o = MakeToken<JObject>();
  o->Add(keyName, key);
  o->Add(valueName, std::move(value));
  return o;
}

JTokenPtr IntArray(const std::vector<int>& list) {
  return JArray::From(list, [](int v) { return JTokenPtr(v); });
}

// Parses an array text, hands each element to add, and turns a repeated key into the model's
// exception. Nothing is returned unless every element was read.
template <class Map, class ReadOne>
Map ReadRecords(std::string_view json, ReadOne readOne) {
  // A null result has to become an exception here, since the loop below dereferences the array.
  JArrayPtr array = JArray::Parse(json);
  if (!array) {
    throw JInvalidTypeException::Operation("AsArray", JType::None, "");
  }
  Map out;
  for (const auto& element : *array) {
    auto [key, value] = readOne(element);
    // Two records with key 3 stop the read at the second one with "Key: 3", rather than letting
    // either value win. The map is local, so the entries read before it are dropped.
    if (!out.TryAdd(key, std::move(value))) {
      throw JsonException("An item with the same key has already been added. Key: " +
                          std::to_string(key));
    }
  }
  return out;
}

// The same reading for an inner dictionary, which is already parsed and so comes as an array, not
// as text. Keys must differ within one inner dictionary, but two outer entries may both hold key
// 1. An exception here ends the outer read too.
OrderedMap<int, int> ReadIntIntRecords(const JArray& array) {
  OrderedMap<int, int> out;
  for (const auto& e : array) {
    int key = e["dict_key"]->AsInt();
    int value = e["dict_value"]->AsInt();
    if (!out.TryAdd(key, value)) {
      throw JsonException("An item with the same key has already been added. Key: " +
                          std::to_string(key));
    }
  }
  return out;
}

}  // namespace

// {3: true} becomes [{"dict_key":3,"dict_value":true}], which DictFromJson_Int_Bool reads back.
JTokenPtr ExtensionMethods::DictToJson_Int_Bool(const OrderedMap<int, bool>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_key", kv.first, "dict_value", kv.second);
  });
}

JTokenPtr ExtensionMethods::DictToJson_Int_Int(const OrderedMap<int, int>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_key", kv.first, "dict_value", kv.second);
  });
}

JTokenPtr ExtensionMethods::ToJsonDic(const OrderedMap<int, int>& need_save_dict) {
  return DictToJson_Int_Int(need_save_dict);
}

JTokenPtr ExtensionMethods::DictToJson_Int_String(
    const OrderedMap<int, std::string>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_key", kv.first, "dict_value", kv.second);
  });
}

// The explicit JTokenPtr turns the optional into a token, so an entry without text keeps its
// record and key instead of being left out.
JTokenPtr ExtensionMethods::DictToJson_Int_String(
    const OrderedMap<int, std::optional<std::string>>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_key", kv.first, "dict_value", JTokenPtr(kv.second));
  });
}

// {2: [5, 7]} becomes [{"dict_key":2,"dict_value":[5,7]}]. DictFromJson is the reader for this
// form.
JTokenPtr ExtensionMethods::DictIntToIntArr(
    const OrderedMap<int, std::vector<int>>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_key", kv.first, "dict_value", IntArray(kv.second));
  });
}

// Outer records have field names of their own, inner ones those of DictToJson_Int_Int: {1: {2: 3}}
// becomes [{"dict_dict_key":1,"dict_dict_value":[{"dict_key":2,"dict_value":3}]}].
JTokenPtr ExtensionMethods::ToJsonDict_Dict_Int_Int(
    const OrderedMap<int, OrderedMap<int, int>>& need_save_dict) {
  return JArray::From(need_save_dict, [](const auto& kv) {
    return Record("dict_dict_key", kv.first, "dict_dict_value", DictToJson_Int_Int(kv.second));
  });
}

// The map overloads of ToJson are picked by value type and write their own field names. The
// readers below look up "dict_key" or "dict_dict_key", so they cannot read these records.
JTokenPtr ExtensionMethods::ToJson(const OrderedMap<int, bool>& map) {
  return JArray::From(
      map, [](const auto& kv) { return Record("levelId", kv.first, "isLocked", kv.second); });
}

JTokenPtr ExtensionMethods::ToJson(const OrderedMap<int, int>& gameDiffAndMaxLevel) {
  return JArray::From(gameDiffAndMaxLevel, [](const auto& kv) {
    return Record("gameDiff", kv.first, "maxLevel", kv.second);
  });
}

JTokenPtr ExtensionMethods::ToJson(const OrderedMap<int, std::vector<int>>& diff2Index) {
  return JArray::From(diff2Index, [](const auto& kv) {
    return Record("gameDiff", kv.first, "levelList", IntArray(kv.second));
  });
}

OrderedMap<int, bool> ExtensionMethods::DictFromJson_Int_Bool(std::string_view json_str) {
  return ReadRecords<OrderedMap<int, bool>>(json_str, [](const JTokenPtr& e) {
    return std::pair<int, bool>(e["dict_key"]->AsInt(), e["dict_value"]->AsBool());
  });
}

OrderedMap<int, int> ExtensionMethods::DictFromJson_Int_Int(std::string_view json_str) {
  return ReadRecords<OrderedMap<int, int>>(json_str, [](const JTokenPtr& e) {
    return std::pair<int, int>(e["dict_key"]->AsInt(), e["dict_value"]->AsInt());
  });
}

OrderedMap<int, std::string> ExtensionMethods::DictFromJson_Int_String(std::string_view json_str) {
  return ReadRecords<OrderedMap<int, std::string>>(json_str, [](const JTokenPtr& e) {
    return std::pair<int, std::string>(e["dict_key"]->AsInt(), e["dict_value"]->AsString());
  });
}

// Strict at both levels: the value must be an array and its elements integers, so one bad element
// fails the whole read.
OrderedMap<int, std::vector<int>> ExtensionMethods::DictFromJson(std::string_view json_str) {
  return ReadRecords<OrderedMap<int, std::vector<int>>>(json_str, [](const JTokenPtr& e) {
    int key = e["dict_key"]->AsInt();
    JArrayPtr list = e["dict_value"]->AsArray();
    return std::pair<int, std::vector<int>>(
        key, list->ToList([](const JTokenPtr& v) { return v->AsInt(); }));
  });
}

OrderedMap<int, OrderedMap<int, int>> ExtensionMethods::FromJsonDict_Dict_Int_Int(
    std::string_view json_str) {
  return ReadRecords<OrderedMap<int, OrderedMap<int, int>>>(json_str, [](const JTokenPtr& e) {
    // These names must match what ToJsonDict_Dict_Int_Int writes; renaming them on one side alone
    // would stop saved data from loading.
    int key = e["dict_dict_key"]->AsInt();
    JArrayPtr inner = e["dict_dict_value"]->AsArray();
    return std::pair<int, OrderedMap<int, int>>(key, ReadIntIntRecords(*inner));
  });
}

}  // namespace QPlugin::Data::Json
