// JObject and JArray: member order, missing members, sharing, path lookup, copy and merge.
#include <gtest/gtest.h>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

// Pins how the JSON tree behaves when it is read, changed, copied, merged and written. Tokens are
// shared pointers and know their name, which storing them in an object sets, while members keep
// the order in which they were added. Reading an object member that isn't there gives a None
// token, and the error comes only when a strict call such as AsInt is made on it; arrays throw for
// a bad index. Copy and Merge make new tokens, so source and result can be changed apart.
// MessageOf turns an expected JsonException into its text.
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

TEST(JObject, ParseAndOptParseOfOddTexts) {
  // Empty text and a text of another kind give a null pointer from Parse, while malformed text
  // throws; OptParse without a default gives an empty object in all three cases.
  EXPECT_EQ(JObject::Parse(""), nullptr);
  EXPECT_EQ(JObject::Parse("[1]"), nullptr);
  EXPECT_EQ(JObject::OptParse("")->Count(), 0);
  EXPECT_EQ(JObject::OptParse("[1,2]")->Count(), 0);
  EXPECT_EQ(JObject::OptParse("{")->Count(), 0);
  auto def = std::make_shared<JObject>();
  EXPECT_EQ(JObject::OptParse("{", def), def);
  EXPECT_THROW(JObject::Parse("{"), JsonException);
  JTokenPtr d = 3;
  EXPECT_EQ(JToken::OptParse("{", d), d);
  EXPECT_EQ(JToken::OptParse("  ", d), nullptr);  // empty text: no token, not the default
  EXPECT_EQ(JToken::OptParse(std::optional<std::string>(), d), d);
  EXPECT_EQ(JArray::OptParse("{}")->Count(), 0);
  const char* absent = nullptr;
  EXPECT_THROW(JToken::Parse(absent), JsonException);
  EXPECT_THROW(JObject::Parse(absent), JsonException);
  EXPECT_EQ(JObject::OptParse(absent)->Count(), 0);
  EXPECT_EQ(JArray::OptParse(absent, nullptr), nullptr);
  EXPECT_EQ(JToken::OptParse(absent, d), d);
  EXPECT_EQ(JArray::Parse("[1,2]")->Count(), 2);
}

TEST(JObject, MissingMemberReadsAsNamedNone) {
  auto o = JObject::Parse(R"({"a":1})");
  JTokenPtr b = (*o)["b"];
  EXPECT_TRUE(b->IsNone());
  EXPECT_EQ(b->Name(), "b");
  EXPECT_EQ(b->OptInt(7), 7);
  EXPECT_EQ(MessageOf([&] { b->AsInt(); }), "Try to do AsInt() on None token! (name=\"b\")");
  // Reading b didn't add it to the object.
  EXPECT_EQ(o->Count(), 1);
}

TEST(JObject, NullMemberAndStoringNoToken) {
  auto o = JObject::Parse(R"({"n":null})");
  EXPECT_TRUE((*o)["n"]->IsNull());
  EXPECT_FALSE((*o)["n"]->IsValid());
  EXPECT_EQ((*o)["n"]->OptString("d"), "d");
  // A null pointer is stored as a JSON null, so later reads find a token.
  o->Set("x", nullptr);
  EXPECT_TRUE((*o)["x"]->IsNull());
  EXPECT_EQ(o->ToString(), R"({"n":null,"x":null})");
}

TEST(JObject, ReplacingKeepsPositionAndNames) {
  auto o = JObject::Parse(R"({"a":1,"b":2,"c":3})");
  // Set on an existing key replaces the value in its old place, so a stays first.
  o->Set("a", "first");
  o->Add("d", 4.5f);
  EXPECT_EQ(o->ToString(), R"({"a":"first","b":2,"c":3,"d":4.5})");
  EXPECT_EQ((*o)["a"]->Name(), "a");
  EXPECT_EQ(o->Keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(o->Remove("b"));
  EXPECT_FALSE(o->Remove("b"));
  EXPECT_EQ(o->ToString(), R"({"a":"first","c":3,"d":4.5})");
  o->Set(7, true);  // write by integer: the key "7"
  EXPECT_TRUE((*o)["7"]->AsBool());
  EXPECT_TRUE(o->At(7)->AsBool());
  std::vector<std::string> names;
  for (const auto& t : *o) names.push_back(t->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "d", "7"}));
  o->Clear();
  EXPECT_EQ(o->ToString(), "{}");
}

TEST(JObject, SharedTokenIsWrittenUnderEachKey) {
  auto o = std::make_shared<JObject>();
  JTokenPtr shared = 5;
  o->Set("first", shared);
  o->Set("second", shared);
  EXPECT_EQ(shared->Name(), "second");  // storing renames, as the model says
  // The writer takes the member's key, not the token's name, which is "second" for both by now.
  EXPECT_EQ(o->ToString(), R"({"first":5,"second":5})");
  auto copy = std::static_pointer_cast<JObject>(std::shared_ptr<JToken>(o->Copy()));
  EXPECT_EQ(copy->ToString(), R"({"first":5,"second":5})");
  EXPECT_NE((*copy)["first"].get(), (*copy)["second"].get());
  auto target = std::make_shared<JObject>();
  target->Merge(o);
  EXPECT_EQ(target->ToString(), R"({"first":5,"second":5})");
}

TEST(JObject, LargeObjectsFindEveryMember) {
  auto o = std::make_shared<JObject>();
  auto key = [](int i) { return std::string("k").append(std::to_string(i)); };
  for (int i = 0; i < 200; ++i) o->Set(key(i), i);
  for (int i = 0; i < 200; i += 7) EXPECT_EQ((*o)[key(i)]->AsInt(), i);
  o->Set("k5", -5);
  EXPECT_EQ(o->Count(), 200);
  EXPECT_EQ(o->Members()[5].value->AsInt(), -5);
  // Removing the first member moves the others down by one, and lookups by key must still find
  // them: k1 is now at 0.
  EXPECT_TRUE(o->Remove("k0"));
  EXPECT_EQ(o->Find("k0"), nullptr);
  EXPECT_EQ((*o)["k199"]->AsInt(), 199);
  EXPECT_EQ(o->Members()[0].key, "k1");
  EXPECT_TRUE((*o)["missing"]->IsNone());
}

TEST(JObject, PathLookup) {
  auto o = JObject::Parse(R"({"a":{"b":[10,{"c":"deep"}]},"x":1})");
  EXPECT_EQ(o->Get("a.b.1.c")->AsString(), "deep");
  EXPECT_EQ(o->Get("a.b.0")->AsInt(), 10);
  // The None token is named b, after the second segment, though the path goes on to c.
  JTokenPtr missing = o->Get("m.b.c");
  EXPECT_TRUE(missing->IsNone());
  EXPECT_EQ(missing->Name(), "b");
  EXPECT_EQ(o->Get("x.y")->Name(), "y");
  // Inside an array a segment must be a number in range; z and 5 throw, unlike a missing object
  // member.
  EXPECT_EQ(MessageOf([&] { o->Get("a.b.z"); }),
            "Try to do Get[string]() on Array token! (name=\"b\")");
  EXPECT_THROW(o->Get("a.b.5"), JIndexOutOfRangeException);
  // An empty path gives None, not the object itself.
  EXPECT_TRUE(o->Get("")->IsNone());
}

TEST(JObject, MergeIsDeepAndOrdered) {
  auto a = JObject::Parse(R"({"x":{"p":1},"y":[1,2]})");
  auto b = JObject::Parse(R"({"x":{"q":2},"y":[5],"z":true})");
  EXPECT_EQ(a->Merge(b), a);
  // Objects merge by key and arrays by index: 5 replaces the 1 at index 0, the 2 stays, and z is
  // appended.
  EXPECT_EQ(a->ToString(), R"({"x":{"p":1,"q":2},"y":[5,2],"z":true})");
  // Merged members are copies: changing the source later doesn't reach the target.
  b->Set("z", false);
  EXPECT_TRUE((*a)["z"]->AsBool());
  // Merging an object into itself leaves it as it was.
  a->Merge(a);
  EXPECT_EQ(a->ToString(), R"({"x":{"p":1,"q":2},"y":[5,2],"z":true})");
  // Kinds that differ are replaced.
  a->Merge(JObject::Parse(R"({"x":[1],"y":{"k":1}})"));
  EXPECT_EQ(a->ToString(), R"({"x":[1],"y":{"k":1},"z":true})");
}

TEST(JArray, MergeElementwise) {
  auto a = JArray::Parse(R"([{"a":1},[1],3,4])");
  a->Merge(JArray::Parse(R"([{"b":2},[9,8],"s",4,5])"));
  // By index: the objects join, [1] and [9,8] give [9,8], "s" replaces 3, 4 stays 4, and the extra
  // 5 is appended.
  EXPECT_EQ(a->ToString(), R"([{"a":1,"b":2},[9,8],"s",4,5])");
}

TEST(JObject, CopyIsDeepAndIndependent) {
  auto a = JObject::Parse(R"({"o":{"l":[1,{"k":"v"}]},"n":null})");
  JTokenPtr c = a->Copy();
  EXPECT_EQ(c->ToString(), a->ToString());
  c->Get("o.l.1")->Set("k", "changed");
  EXPECT_EQ(a->Get("o.l.1.k")->AsString(), "v");
  EXPECT_EQ(c->Name(), "");
  JTokenPtr v = 3;
  a->Set("v", v);
  // Storing gave the token the name "v"; a copy starts without one.
  EXPECT_EQ(v->Copy()->Name(), "");
}

TEST(JArray, ElementsAndBounds) {
  auto a = std::make_shared<JArray>(std::vector<int>{1, 2, 3});
  EXPECT_EQ(a->Count(), 3);
  EXPECT_EQ(MessageOf([&] { a->At(3); }), "Index 3 out of array range! (count=3,name=\"\")");
  EXPECT_THROW(a->At(-1), JIndexOutOfRangeException);
  EXPECT_THROW(a->Set(3, 1), JIndexOutOfRangeException);
  // A string key works on an array when it is a whole number in text form; x and 1.5 are refused.
  EXPECT_EQ((*a)["1"]->AsInt(), 2);
  EXPECT_EQ(MessageOf([&] { a->At("x"); }), "Try to do Get[string]() on Array token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { a->Set("1.5", 1); }),
            "Try to do Set[string]() on Array token! (name=\"\")");
  a->Set("0", nullptr);
  EXPECT_TRUE(a->First()->IsNull());
  EXPECT_EQ(a->Last()->AsInt(), 3);
  // An empty array has no first element and returns a null pointer, not a None token.
  EXPECT_EQ(std::make_shared<JArray>()->First(), nullptr);

  auto named = JObject::Parse(R"({"list":[1]})");
  EXPECT_EQ(MessageOf([&] { named->Get("list.4"); }),
            "Index 4 out of array range! (count=1,name=\"list\")");
}

TEST(JArray, ListOperationsCompareWithEquals) {
  auto a = std::make_shared<JArray>();
  a->Add(1);
  // An int64_t makes a JLong and an int a JInt; list searches treat the two as different even when
  // the numbers are equal.
  a->Add(int64_t{3});
  a->Add(3);
  a->Add(nullptr);
  a->Insert(0, "s");
  a->Insert(a->Count(), 9);
  EXPECT_EQ(a->ToString(), R"(["s",1,3,3,null,9])");
  EXPECT_EQ(a->IndexOf(3), 3);  // the JInt 3, not the JLong 3
  EXPECT_TRUE(a->Contains(int64_t{3}));
  EXPECT_FALSE(a->Contains(4));
  EXPECT_TRUE(a->Remove(3));
  EXPECT_EQ(a->ToString(), R"(["s",1,3,null,9])");
  a->RemoveAt(0);
  EXPECT_THROW(a->Insert(9, 1), JIndexOutOfRangeException);
  a->AddRange(std::vector<std::string>{"x", "y"});
  a->AddRange(std::optional<std::vector<int>>());
  EXPECT_EQ(a->ToString(), R"([1,3,null,9,"x","y"])");
  auto ints = a->ToList([](const JTokenPtr& t) { return t->OptInt(-1); });
  // Null and the strings aren't numbers, so OptInt falls back to -1 for them.
  EXPECT_EQ(ints, (std::vector<int>{1, 3, -1, 9, -1, -1}));
  std::vector<JTokenPtr> target(8);
  // Six elements from slot 2 fill the 8 slots exactly; from slot 3 they would need 9.
  a->CopyTo(target, 2);
  EXPECT_EQ(target[2]->AsInt(), 1);
  EXPECT_THROW(a->CopyTo(target, 3), std::out_of_range);
  auto from = JArray::From(std::vector<int>{1, 2}, [](int v) { return JTokenPtr(v * 10); });
  EXPECT_EQ(from->ToString(), "[10,20]");
  EXPECT_EQ(JArray::From(std::vector<double>{0.5})->ToString(), "[0.5]");
  a->Clear();
  EXPECT_EQ(a->Count(), 0);
  EXPECT_FALSE(a->IsReadOnly());
}

TEST(JCollection, EnumerationAndCollectionAccess) {
  auto o = JObject::Parse(R"({"a":1,"b":[2,3]})");
  JCollectionPtr c = o->AsCollection();
  int sum = 0;
  // The number adds 1 and the array adds its count of 2, which makes 3.
  for (const auto& t : *c) sum += t->IsNumber() ? t->AsInt() : t->Count();
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(o->OptCollection(), c);
  EXPECT_EQ((*o)["b"]->OptArray()->Count(), 2);
  EXPECT_EQ((*o)["a"]->GetArray(), nullptr);
  EXPECT_EQ(o->ToJson(), o);
  IToJson& asInterface = *o;
  EXPECT_EQ(asInterface.ToJson(), o);
}

TEST(JCollection, DeepTreesBuiltByCodeDoNotRecurse) {
  // Far deeper than any call stack would take if copy, write or release recursed.
  const int depth = 100000;
  auto root = std::make_shared<JArray>();
  // A raw pointer is enough to walk down, as each inner array is owned by its parent and root
  // keeps the chain alive.
  JArray* cur = root.get();
  for (int i = 0; i < depth; ++i) {
    auto next = std::make_shared<JArray>();
    JArray* raw = next.get();
    cur->Add(next);
    cur = raw;
  }
  cur->Add(1);
  std::string text = root->ToString();
  // 100001 nested arrays give 200002 brackets, and the innermost 1 makes 200003 characters.
  EXPECT_EQ(text.size(), static_cast<size_t>(depth) * 2 + 3);
  JTokenPtr copy = root->Copy();
  auto target = std::make_shared<JArray>();
  target->Merge(root);
  EXPECT_EQ(copy->ToString(), text);
  EXPECT_EQ(target->ToString(), text);
  // The reader refuses such depth.
  EXPECT_THROW(JToken::Parse(text), JsonException);
}

TEST(JCollection, SelfContainingTreeIsRefused) {
  auto o = std::make_shared<JObject>();
  auto inner = std::make_shared<JArray>();
  o->Set("loop", inner);
  // This makes o hold inner and inner hold o, so writing or copying would go on without end if the
  // loop weren't detected.
  inner->Add(o);
  EXPECT_EQ(MessageOf([&] { o->ToString(); }), "Self referencing loop detected");
  EXPECT_THROW(o->Copy(), JsonException);
  inner->Clear();  // break the cycle so nothing leaks
  EXPECT_EQ(o->ToString(), R"({"loop":[]})");
}
