// The saved-collection formats: records written in insertion order and read back strictly.
#include <gtest/gtest.h>

#include <set>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;
using EM = ExtensionMethods;

namespace {

// Pins the text that ExtensionMethods writes for dictionaries, lists and small structs, and checks
// that its readers take dictionary text back. A dictionary becomes an array of two-member records,
// with member names that depend on the method and on the value type, in insertion order, which is
// why several tests add keys out of numeric order. Expected strings are compared byte for byte, so
// a renamed member or another number format fails here.
struct Vec2i {
  int x, y;
};
struct Rgba {
  float r, g, b, a;
};

// Runs f and returns the message of the JsonException it throws. Other exception types pass
// through and fail the test, and the marker text tells a call that threw nothing from one with an
// empty message.
template <class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const JsonException& e) {
    return e.what();
  }
  return "<no exception>";
}

}  // namespace

TEST(ExtensionMethods, IntBoolRoundTrip) {
  OrderedMap<int, bool> d;
  d.Add(3, true);
  d.Add(1, false);
  std::string text = EM::DictToJson_Int_Bool(d)->ToString();
  EXPECT_EQ(text, R"([{"dict_key":3,"dict_value":true},{"dict_key":1,"dict_value":false}])");
  EXPECT_EQ(EM::DictFromJson_Int_Bool(text), d);
}

TEST(ExtensionMethods, EmptyDictionaries) {
  EXPECT_EQ(EM::DictToJson_Int_Int({})->ToString(), "[]");
  EXPECT_TRUE(EM::DictFromJson_Int_Int("[]").empty());
}

TEST(ExtensionMethods, EveryWriterShape) {
  OrderedMap<int, int> ii{{2, 20}, {1, 10}};
  EXPECT_EQ(EM::DictToJson_Int_Int(ii)->ToString(),
            R"([{"dict_key":2,"dict_value":20},{"dict_key":1,"dict_value":10}])");
  EXPECT_EQ(EM::ToJsonDic(ii)->ToString(), EM::DictToJson_Int_Int(ii)->ToString());
  // Same data as above, but ToJson writes gameDiff and maxLevel; with bool values it writes
  // levelId and isLocked.
  EXPECT_EQ(EM::ToJson(ii)->ToString(),
            R"([{"gameDiff":2,"maxLevel":20},{"gameDiff":1,"maxLevel":10}])");
  EXPECT_EQ(EM::ToJson(OrderedMap<int, bool>{{5, true}})->ToString(),
            R"([{"levelId":5,"isLocked":true}])");
  OrderedMap<int, std::vector<int>> lists{{1, {4, 5}}, {0, {}}};
  EXPECT_EQ(EM::DictIntToIntArr(lists)->ToString(),
            R"([{"dict_key":1,"dict_value":[4,5]},{"dict_key":0,"dict_value":[]}])");
  EXPECT_EQ(EM::ToJson(lists)->ToString(),
            R"([{"gameDiff":1,"levelList":[4,5]},{"gameDiff":0,"levelList":[]}])");
  OrderedMap<int, OrderedMap<int, int>> nested;
  nested.Add(7, OrderedMap<int, int>{{1, 2}});
  EXPECT_EQ(EM::ToJsonDict_Dict_Int_Int(nested)->ToString(),
            R"([{"dict_dict_key":7,"dict_dict_value":[{"dict_key":1,"dict_value":2}]}])");
  // A std::set iterates in sorted order, so 3, 1 comes out as 1, 3; the vector below keeps its own
  // order.
  EXPECT_EQ(EM::ToJson(std::set<int>{3, 1})->ToString(), "[1,3]");
  EXPECT_EQ(EM::ToJson(std::vector<std::string>{"b", "a"})->ToString(), R"(["b","a"])");
  EXPECT_EQ(EM::ToJson(std::vector<std::optional<std::string>>{std::nullopt})->ToString(),
            "[null]");
  EXPECT_EQ(EM::ToJson(Vec2i{3, -4})->ToString(), "[3,-4]");
  // The alpha value isn't written, and whole floats are written with a .0 at the end.
  EXPECT_EQ(EM::ToJson(Rgba{1, 0.5f, 0, 0.25f})->ToString(), "[1.0,0.5,0.0]");
  EXPECT_EQ(EM::ListToJson(std::vector<double>{1.5})->ToString(), "[1.5]");
}

TEST(ExtensionMethods, ReadersRoundTrip) {
  OrderedMap<int, std::string> s{{1, "one"}, {-2, "minus \"two\""}};
  EXPECT_EQ(EM::DictFromJson_Int_String(EM::DictToJson_Int_String(s)->ToString()), s);
  OrderedMap<int, std::vector<int>> l{{1, {4, 5}}, {2, {}}};
  EXPECT_EQ(EM::DictFromJson(EM::DictIntToIntArr(l)->ToString()), l);
  OrderedMap<int, OrderedMap<int, int>> n;
  n.Add(7, OrderedMap<int, int>{{1, 2}, {3, 4}});
  n.Add(8, OrderedMap<int, int>{});
  EXPECT_EQ(EM::FromJsonDict_Dict_Int_Int(EM::ToJsonDict_Dict_Int_Int(n)->ToString()), n);
}

TEST(ExtensionMethods, ReadersFailStrictly) {
  // The writer turns an absent string into null, but the string reader refuses null, so such a
  // dictionary doesn't round-trip.
  OrderedMap<int, std::optional<std::string>> absent{{1, std::nullopt}};
  std::string text = EM::DictToJson_Int_String(absent)->ToString();
  EXPECT_EQ(text, R"([{"dict_key":1,"dict_value":null}])");
  EXPECT_EQ(MessageOf([&] { EM::DictFromJson_Int_String(text); }),
            "Try to do AsString() on Null token! (name=\"dict_value\")");
  // A missing member reads as a None token that still carries its name, so the message can say
  // which one was absent.
  EXPECT_EQ(MessageOf([] { EM::DictFromJson_Int_Int(R"([{"dict_key":1}])"); }),
            "Try to do AsInt() on None token! (name=\"dict_value\")");
  // A repeated key is an error, even with equal values as in the nested case below; neither entry
  // wins.
  EXPECT_THROW(
      EM::DictFromJson_Int_Int(R"([{"dict_key":1,"dict_value":1},{"dict_key":1,"dict_value":2}])"),
      JsonException);
  EXPECT_THROW(EM::DictFromJson_Int_Int("{}"), JInvalidTypeException);
  EXPECT_THROW(EM::DictFromJson_Int_Int(""), JInvalidTypeException);
  EXPECT_THROW(EM::DictFromJson_Int_Int("[{"), JsonException);
  EXPECT_THROW(EM::DictFromJson_Int_Bool(R"([{"dict_key":1,"dict_value":1}])"),
               JInvalidTypeException);
  EXPECT_THROW(
      EM::FromJsonDict_Dict_Int_Int(
          R"([{"dict_dict_key":1,"dict_dict_value":[{"dict_key":1,"dict_value":1},{"dict_key":1,"dict_value":1}]}])"),
      JsonException);
}

TEST(ExtensionMethods, Chunking) {
  std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_EQ(EM::SplitListToList(list, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
  auto keyed = EM::SplitList(list, 2);
  std::vector<int> keys;
  for (const auto& [k, v] : keyed) keys.push_back(k);
  // The key is the zero-based index of the chunk's last element: 5 elements in twos end at 1, 3
  // and 4, since the last chunk is short.
  EXPECT_EQ(keys, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(*keyed.Find(4), std::vector<int>{5});
  std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  keys.clear();
  for (const auto& [k, v] : EM::SplitList(seven, 3)) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{2, 5, 6}));
  EXPECT_TRUE(EM::SplitListToList(std::vector<int>{}, 3).empty());
  EXPECT_THROW(EM::SplitList(list, 0), std::invalid_argument);
}

TEST(OrderedMap, KeepsInsertionOrder) {
  OrderedMap<int, int> m;
  m.Add(5, 1);
  m.Add(1, 2);
  // Assigning through [] appends a new key at the end; Add refuses an existing one.
  m[9] = 3;
  EXPECT_THROW(m.Add(5, 0), std::invalid_argument);
  EXPECT_TRUE(m.Remove(1));
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{5, 9}));
  EXPECT_EQ(m.at(9), 3);
  EXPECT_TRUE(m.Contains(5));
  EXPECT_FALSE(m.Contains(1));
}
