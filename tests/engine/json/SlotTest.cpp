// Parsed values kept inline in their container: each reads, writes, copies and shares exactly as
// a token would, in every place a value can stand and whatever room the text leaves after it.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

// Room after the value: the reader takes its quick paths only when the text goes on a while.
const std::string kTail = R"(,"and some more text after it"])";

struct ValueCase {
  std::string text;  // the value as written in the text
  JForm form;
  std::string written;  // as the writer puts it back
};

std::vector<ValueCase> ValueCases() {
  return {
      {"null", JForm::Null, "null"},
      {"true", JForm::Bool, "true"},
      {"false", JForm::Bool, "false"},
      {"0", JForm::Int, "0"},
      {"-0", JForm::Int, "0"},
      {"7", JForm::Int, "7"},
      {"-42", JForm::Int, "-42"},
      {"123456789", JForm::Int, "123456789"},
      {"1234567890", JForm::Int, "1234567890"},
      {"-2147483648", JForm::Int, "-2147483648"},
      {"2147483648", JForm::Long, "2147483648"},
      {"1.5", JForm::Float, "1.5"},
      {"12e2", JForm::Float, "1200.0"},
      {"1e39", JForm::Double, "1E+39"},
      {R"("")", JForm::String, R"("")"},
      {R"("abc")", JForm::String, R"("abc")"},
      {R"("fourteen bytes")", JForm::String, R"("fourteen bytes")"},
      {R"("fifteen bytes!!")", JForm::String, R"("fifteen bytes!!")"},
      {"\"" + std::string(600, 'x') + "\"", JForm::String, "\"" + std::string(600, 'x') + "\""},
      {R"("tab\tand \"quote\"")", JForm::String, R"("tab\tand \"quote\"")"},
      {R"("\u00e9t\u00e9")", JForm::String, R"("\u00E9t\u00E9")"},
  };
}

}  // namespace

TEST(JsonSlot, EveryValueReadsAndWritesAsItsToken) {
  for (const auto& c : ValueCases()) {
    for (const std::string& text :
         {"[" + c.text + "]", "[" + c.text + kTail, "{\"k\":" + c.text + "}",
          "{\"k\":" + c.text + ",\"z\":\"and some more text after it\"}"}) {
      JTokenPtr root = JToken::Parse(text);
      ASSERT_NE(root, nullptr) << text;
      // Written back from the inline value, before any token is made for it.
      std::string expected = text;
      expected.replace(expected.find(c.text), c.text.size(), c.written);
      EXPECT_EQ(root->ToString(), expected) << text;
      JTokenPtr v = root->IsArray() ? root->At(0) : root->At("k");
      EXPECT_EQ(v->Form(), c.form) << text;
      // Written again once the token exists: the same text.
      EXPECT_EQ(root->ToString(), expected) << text;
      // A member's token is named after its key; an element's has no name.
      EXPECT_EQ(v->Name(), root->IsArray() ? "" : "k") << text;
    }
  }
}

TEST(JsonSlot, NumbersAtEveryDistanceFromTheEnd) {
  // The same numbers followed by 0..15 bytes of text: bounds are honoured on every path.
  const char* const numbers[] = {"5", "-5", "05", "-", "12345678", "123456789", "1.25", "7e"};
  for (const char* n : numbers) {
    for (int pad = 0; pad < 16; ++pad) {
      std::string text = std::string("[") + n + std::string(static_cast<size_t>(pad), ' ') + "]";
      JTokenPtr reference;
      std::string error;
      try {
        reference = JToken::Parse(text);
      } catch (const JsonException& e) {
        error = e.what();
      }
      // Without room after it the reader takes its general path; compare against it.
      std::string roomy = std::string("[") + n + std::string(static_cast<size_t>(pad), ' ') + kTail;
      if (!error.empty()) {
        EXPECT_THROW(JToken::Parse(roomy), JsonException) << roomy;
        continue;
      }
      JTokenPtr quick = JToken::Parse(roomy);
      EXPECT_EQ(quick->At(0)->Form(), reference->At(0)->Form()) << roomy;
      EXPECT_EQ(quick->At(0)->ToString(), reference->At(0)->ToString()) << roomy;
    }
  }
}

TEST(JsonSlot, AValueAnswersTheSameTokenAndChangesThroughItStay) {
  JObjectPtr o = JObject::Parse(R"({"count":3,"name":"pig","list":[1,2]})");
  JTokenPtr count = o->At("count");
  EXPECT_EQ(o->At("count").get(), count.get());
  EXPECT_EQ(o->Members()[0].value.get(), count.get());
  static_cast<JInt&>(*count).value = 9;
  JTokenPtr first = o->At("list")->At(0);
  EXPECT_EQ(o->At("list")->AsArray()->List()[0].get(), first.get());
  static_cast<JInt&>(*first).value = 5;
  EXPECT_EQ(o->ToString(), R"({"count":9,"name":"pig","list":[5,2]})");
}

TEST(JsonSlot, AValueSharedWithAnotherTreeOutlivesTheFirst) {
  JObjectPtr a = JObject::Parse(R"({"tip":"a text longer than fourteen bytes","n":1})");
  JTokenPtr tip = a->At("tip");
  auto b = MakeToken<JArray>();
  b->Add(tip);
  b->Add(a->At("n"));
  a.reset();
  EXPECT_EQ(b->ToString(), R"(["a text longer than fourteen bytes",1])");
  EXPECT_EQ(b->At(0).get(), tip.get());
}

TEST(JsonSlot, CopiesAreIndependentOfTheOriginal) {
  JObjectPtr o =
      JObject::Parse(R"({"a":1,"t":"a text longer than fourteen bytes","l":[true,2.5]})");
  JTokenPtr copy = o->Copy();
  static_cast<JInt&>(*copy->At("a")).value = 2;
  static_cast<JString&>(*copy->At("t")).value = "changed";
  copy->At("l")->Set(0, false);
  EXPECT_EQ(o->ToString(), R"({"a":1,"t":"a text longer than fourteen bytes","l":[true,2.5]})");
  EXPECT_EQ(copy->ToString(), R"({"a":2,"t":"changed","l":[false,2.5]})");
}

TEST(JsonSlot, EnumerationAndSearchSeeTheValues) {
  JArrayPtr a = JArray::Parse(R"([1,"two",null,3.5,[4]])");
  std::string seen;
  for (const auto& t : *a) seen += t->ToString() + ";";
  EXPECT_EQ(seen, "1;two;null;3.5;[4];");
  EXPECT_EQ(a->IndexOf(JTokenPtr("two")), 1);
  EXPECT_TRUE(a->Contains(JTokenPtr(3.5f)));
  EXPECT_TRUE(a->Remove(JTokenPtr(1)));
  EXPECT_EQ(a->ToString(), R"(["two",null,3.5,[4]])");
  std::vector<JTokenPtr> target(4);
  a->CopyTo(target, 0);
  EXPECT_EQ(target[0].get(), a->At(0).get());
}

TEST(JsonSlot, RepeatedKeysInSmallAndLargeObjects) {
  // Later members replace earlier ones in place, however many keys come between.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,"a":2})", R"({"a":2})"},
      {R"({"a":1,"b":2,"c":3,"b":4})", R"({"a":1,"b":4,"c":3})"},
      {R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k3":"x"})",
       R"({"k0":0,"k1":1,"k2":2,"k3":"x","k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9})"},
      {R"({"a long key past the inline size":1,"a long key past the inline size":2})",
       R"({"a long key past the inline size":2})"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(JToken::Parse(text)->ToString(), written) << text;
  }
}

TEST(JsonSlot, ManyEscapedStringsInARow) {
  JArrayPtr a = JArray::Parse(R"(["a\nb","\u0041\u0042","plain","\"q\"",{"k\tey":"v\/w"}])");
  EXPECT_EQ(a->At(0)->AsString(), "a\nb");
  EXPECT_EQ(a->At(1)->AsString(), "AB");
  EXPECT_EQ(a->At(2)->AsString(), "plain");
  EXPECT_EQ(a->At(3)->AsString(), "\"q\"");
  EXPECT_EQ(a->At(4)->AsObject()->Keys(), std::vector<std::string>{"k\tey"});
  EXPECT_EQ(a->At(4)->At("k\tey")->AsString(), "v/w");
}
