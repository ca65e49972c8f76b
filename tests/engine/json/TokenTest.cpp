// The token classes: kinds, the As…/Get…/Opt… families per class, conversions, equality,
// Create and the error message templates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

template <class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const JsonException& e) {
    return e.what();
  }
  return "<no exception>";
}

enum class Color { Red = 1, Green = 2 };

}  // namespace

TEST(JToken, KindsAndPredicates) {
  struct Case {
    JTokenPtr token;
    JType type;
    bool valid, value;
  };
  const Case cases[] = {
      {std::make_shared<JNone>(), JType::None, false, false},
      {std::make_shared<JNull>(), JType::Null, false, false},
      {true, JType::Bool, true, true},
      {1, JType::Number, true, true},
      {int64_t{1}, JType::Number, true, true},
      {1.5f, JType::Number, true, true},
      {1.5, JType::Number, true, true},
      {"s", JType::String, true, true},
      {std::make_shared<JObject>(), JType::Object, true, false},
      {std::make_shared<JArray>(), JType::Array, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.token->Type(), c.type);
    EXPECT_TRUE(c.token->Is(c.type));
    EXPECT_EQ(c.token->IsValid(), c.valid);
    EXPECT_EQ(c.token->IsValue(), c.value);
  }
  EXPECT_EQ(static_cast<int32_t>(JType::Array), 6);
}

TEST(JToken, ImplicitConversionsPickTheClass) {
  EXPECT_EQ(JTokenPtr(3)->Form(), JForm::Int);
  EXPECT_EQ(JTokenPtr(int64_t{3})->Form(), JForm::Long);
  EXPECT_EQ(JTokenPtr(3LL)->Form(), JForm::Long);
  EXPECT_EQ(JTokenPtr(3.0f)->Form(), JForm::Float);
  EXPECT_EQ(JTokenPtr(3.0)->Form(), JForm::Double);
  EXPECT_EQ(JTokenPtr(false)->Form(), JForm::Bool);
  EXPECT_EQ(JTokenPtr("x")->Form(), JForm::String);
  EXPECT_EQ(JTokenPtr(std::string("x"))->Form(), JForm::String);
  EXPECT_EQ(JTokenPtr(static_cast<const char*>(nullptr))->Form(), JForm::Null);
  EXPECT_EQ(JTokenPtr(std::optional<int>())->Form(), JForm::Null);
  EXPECT_EQ(JTokenPtr(std::optional<int>(4))->AsInt(), 4);
  EXPECT_FALSE(JTokenPtr(nullptr));
}

TEST(JToken, BoolReadsOnlyAsBool) {
  JTokenPtr t = true;
  EXPECT_TRUE(t->AsBool());
  EXPECT_EQ(t->GetBool(), true);
  EXPECT_TRUE(t->OptBool(false));
  EXPECT_EQ(t->OptString("d"), "True");
  EXPECT_EQ(JTokenPtr(false)->OptString("d"), "False");
  EXPECT_EQ(t->ToString(), "True");
  EXPECT_EQ(t->OptInt(7), 7);
  EXPECT_EQ(t->GetInt(), std::nullopt);
  EXPECT_EQ(MessageOf([&] { t->AsInt(); }), "Try to do AsInt() on Bool token! (name=\"\")");
  EXPECT_EQ(t->GetHashCode(), 1u);
  EXPECT_EQ(JTokenPtr(false)->GetHashCode(), 0u);
}

TEST(JToken, NumbersReadAsEveryNumberType) {
  JTokenPtr i = 7;
  EXPECT_EQ(i->AsLong(), 7);
  EXPECT_EQ(i->AsFloat(), 7.0f);
  EXPECT_EQ(i->AsDouble(), 7.0);
  EXPECT_EQ(i->OptInt(1), 7);  // the default is ignored
  EXPECT_EQ(i->OptString("d"), "7");
  EXPECT_EQ(i->OptBool(true), true);  // a number is not a bool: default
  EXPECT_EQ(MessageOf([&] { i->AsString(); }), "Try to do AsString() on Number token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { i->AsBool(); }), "Try to do AsBool() on Number token! (name=\"\")");

  EXPECT_EQ(JTokenPtr(int64_t{0x100000005})->AsInt(), 5);  // low 32 bits
  EXPECT_EQ(JTokenPtr(-2.9)->AsInt(), -2);                 // toward zero
  EXPECT_EQ(JTokenPtr(2.9f)->AsLong(), 2);
  EXPECT_EQ(JTokenPtr(0.1)->AsFloat(), 0.1f);
  EXPECT_EQ(JTokenPtr(int64_t{1} << 60)->AsDouble(), std::ldexp(1.0, 60));
}

TEST(JToken, FloatToIntegerHasDefinedResults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(JTokenPtr(nan)->AsInt(), 0);
  EXPECT_EQ(JTokenPtr(nan)->AsLong(), 0);
  EXPECT_EQ(JTokenPtr(1e30)->AsInt(), INT32_MAX);
  EXPECT_EQ(JTokenPtr(-1e30)->AsInt(), INT32_MIN);
  EXPECT_EQ(JTokenPtr(inf)->AsLong(), INT64_MAX);
  EXPECT_EQ(JTokenPtr(-inf)->AsLong(), INT64_MIN);
  EXPECT_EQ(JTokenPtr(3e9f)->AsInt(), INT32_MAX);
  EXPECT_EQ(JTokenPtr(2147483647.0)->AsInt(), INT32_MAX);
  EXPECT_EQ(JTokenPtr(-2147483648.0)->AsInt(), INT32_MIN);
}

TEST(JToken, GeneralNumberTextOfBareValues) {
  const std::pair<JTokenPtr, const char*> cases[] = {
      {1.0f, "1"},
      {0.1f, "0.1"},
      {1e-5f, "1E-05"},
      {1.0, "1"},
      {0.1, "0.1"},
      {1e20, "1E+20"},
      {12345678.0f, "1.234568E+07"},
      {1.0f / 3, "0.3333333"},
      {1.0 / 3, "0.333333333333333"},
      {-42, "-42"},
      {int64_t{-9000000000}, "-9000000000"},
      {123456.7f, "123456.7"},
  };
  for (const auto& [t, text] : cases) {
    EXPECT_EQ(t->ToString(), text);
    EXPECT_EQ(t->OptString("d"), text);
  }
}

TEST(JToken, StringReadsAsTextAndParsesInOpt) {
  JTokenPtr s = " 42 ";
  EXPECT_EQ(s->AsString(), " 42 ");
  EXPECT_EQ(s->GetString(), " 42 ");
  EXPECT_EQ(s->OptInt(0), 42);
  EXPECT_EQ(s->OptLong(0), 42);
  EXPECT_EQ(MessageOf([&] { s->AsInt(); }), "Try to do AsInt() on String token! (name=\"\")");
  EXPECT_EQ(s->ToString(), " 42 ");

  struct Case {
    const char* text;
    int32_t i;
    double d;
    bool b;
  };
  const Case cases[] = {
      {"+7", 7, 7, false},
      {"-7", -7, -7, false},
      {"1,234.5", -1, 1234.5, false},
      {"1e3", -1, 1000, false},
      {"x", -1, -1, false},
      {"", -1, -1, false},
      {" TRUE ", -1, -1, true},
      {"2147483648", -1, 2147483648.0, false},
      {".5", -1, 0.5, false},
      {"+-1", -1, -1, false},
  };
  for (const auto& c : cases) {
    JTokenPtr t = c.text;
    EXPECT_EQ(t->OptInt(-1), c.i) << c.text;
    EXPECT_EQ(t->OptDouble(-1), c.d) << c.text;
    EXPECT_EQ(t->OptBool(false), c.b) << c.text;
  }
  EXPECT_EQ(JTokenPtr("false")->OptBool(true), false);
  EXPECT_EQ(JTokenPtr("1.5")->OptFloat(0), 1.5f);
}

TEST(JToken, StringWithoutText) {
  auto s = std::make_shared<JString>(std::optional<std::string>());
  EXPECT_EQ(s->GetString(), std::nullopt);
  EXPECT_EQ(s->OptString(), "");
  EXPECT_EQ(s->OptInt(3), 3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s->Value()));
  EXPECT_TRUE(s->Equals(JString(std::optional<std::string>())));
  EXPECT_FALSE(s->Equals(JString("")));
  auto a = std::make_shared<JArray>();
  a->Add(s);
  EXPECT_EQ(a->ToString(), "[null]");
}

TEST(JToken, NoneAndNullAnswerDefaults) {
  JTokenPtr none = std::make_shared<JNone>("level");
  JTokenPtr null = std::make_shared<JNull>();
  for (const auto& t : {none, null}) {
    EXPECT_EQ(t->OptInt(7), 7);
    EXPECT_EQ(t->OptString("d"), "d");
    EXPECT_EQ(t->OptString(), "");
    EXPECT_EQ(t->GetInt(), std::nullopt);
    EXPECT_EQ(t->GetObject(), nullptr);
    EXPECT_EQ(t->ToString(), "null");
    EXPECT_EQ(t->OptObject()->Count(), 0);
    EXPECT_EQ(t->OptArray()->Count(), 0);
    EXPECT_EQ(t->GetHashCode(), 0u);
  }
  EXPECT_EQ(MessageOf([&] { none->AsInt(); }), "Try to do AsInt() on None token! (name=\"level\")");
  EXPECT_EQ(MessageOf([&] { null->AsObject(); }),
            "Try to do AsObject() on Null token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { (void)none->Count(); }),
            "Try to do Count() on None token! (name=\"level\")");
  EXPECT_EQ(MessageOf([&] { none->Set(0, 1); }),
            "Try to do Set[int]() on None token! (name=\"level\")");
  EXPECT_EQ(MessageOf([&] { none->At("a"); }),
            "Try to do Get[string]() on None token! (name=\"level\")");
  EXPECT_EQ(none->Get("a.b")->Name(), "a.b");
}

TEST(JToken, EveryAsFailsWithItsLabel) {
  JTokenPtr t = std::make_shared<JNull>();
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"AsValue", [&] { t->AsValue(); }},       {"AsBool", [&] { t->AsBool(); }},
      {"AsInt", [&] { t->AsInt(); }},           {"AsLong", [&] { t->AsLong(); }},
      {"AsFloat", [&] { t->AsFloat(); }},       {"AsDouble", [&] { t->AsDouble(); }},
      {"AsString", [&] { t->AsString(); }},     {"AsCollection", [&] { t->AsCollection(); }},
      {"AsArray", [&] { t->AsArray(); }},       {"AsObject", [&] { t->AsObject(); }},
      {"Get[int]", [&] { t->At(0); }},          {"Get[string]", [&] { t->At("k"); }},
      {"Set[string]", [&] { t->Set("k", 1); }},
  };
  for (const auto& [label, f] : cases) {
    EXPECT_EQ(MessageOf(f), std::string("Try to do ") + label + "() on Null token! (name=\"\")");
    EXPECT_THROW(f(), JInvalidTypeException);
  }
}

TEST(JToken, EqualityPerKind) {
  EXPECT_TRUE(JTokenPtr(3) == JTokenPtr(3));
  EXPECT_FALSE(JTokenPtr(3) == JTokenPtr(int64_t{3}));
  EXPECT_FALSE(JTokenPtr(1.5f) == JTokenPtr(1.5));
  EXPECT_TRUE(JTokenPtr("a") == JTokenPtr("a"));
  EXPECT_FALSE(JTokenPtr("a") == JTokenPtr("A"));
  EXPECT_TRUE(JTokenPtr(true) == JTokenPtr(true));
  JTokenPtr none1 = std::make_shared<JNone>("x"), none2 = std::make_shared<JNone>("y");
  JTokenPtr null1 = std::make_shared<JNull>(), null2 = std::make_shared<JNull>();
  EXPECT_TRUE(none1 == none2);
  EXPECT_TRUE(null1 == null2);
  EXPECT_FALSE(none1 == null1);
  EXPECT_FALSE(none1 == JTokenPtr());
  EXPECT_TRUE(JTokenPtr() == JTokenPtr());
  EXPECT_TRUE(JTokenPtr() == nullptr);
  EXPECT_TRUE(nullptr == JTokenPtr());
  EXPECT_TRUE(none1 != nullptr);
  EXPECT_FALSE(nullptr != JTokenPtr());
  // Collections compare by identity.
  JTokenPtr o1 = std::make_shared<JObject>(), o2 = std::make_shared<JObject>();
  EXPECT_FALSE(o1 == o2);
  EXPECT_TRUE(o1 == o1);
  EXPECT_TRUE(JTokenPtr(std::nan("")) == JTokenPtr(std::nan("")));
  EXPECT_EQ(JTokenPtr(0.0)->GetHashCode(), JTokenPtr(-0.0)->GetHashCode());
  EXPECT_TRUE(JTokenPtr(0.0) == JTokenPtr(-0.0));
}

TEST(JToken, CreateFromPlainValues) {
  EXPECT_EQ(JToken::Create(nullptr)->Form(), JForm::Null);
  EXPECT_EQ(JToken::Create(1)->Form(), JForm::Int);
  EXPECT_EQ(JToken::Create(int64_t{1})->Form(), JForm::Long);
  EXPECT_EQ(JToken::Create(1.0f)->Form(), JForm::Float);
  EXPECT_EQ(JToken::Create(1.0)->Form(), JForm::Double);
  EXPECT_EQ(JToken::Create("a")->Form(), JForm::String);
  EXPECT_EQ(JToken::Create(std::optional<double>(2.0))->Form(), JForm::Double);
  EXPECT_EQ(JToken::Create(std::optional<double>())->Form(), JForm::Null);
  JTokenPtr obj = std::make_shared<JObject>();
  EXPECT_EQ(JToken::Create(obj).get(), obj.get());
  EXPECT_EQ(JToken::Create(std::vector<int>{1, 2})->ToString(), "[1,2]");
  EXPECT_EQ(JToken::Create(std::list<std::vector<std::string>>{{"a"}, {}})->ToString(),
            "[[\"a\"],[]]");
  EXPECT_EQ(JToken::Create(JPlainValue(std::string("v")))->AsString(), "v");

  EXPECT_EQ(MessageOf([] { JToken::Create(short{1}); }),
            "Can not cast from short to QPlugin::Data::Json::JToken!");
  EXPECT_EQ(MessageOf([] { JToken::Create(1u); }),
            "Can not cast from unsigned int to QPlugin::Data::Json::JToken!");
  EXPECT_THROW(JToken::Create(std::map<int, int>{{1, 2}}), JInvalidTypeException);
}

TEST(JToken, EnumsAndExplicitConversions) {
  JTokenPtr t = 2;
  EXPECT_EQ(t->AsEnum<Color>(), Color::Green);
  EXPECT_EQ(JTokenPtr("x")->OptEnum(Color::Red), Color::Red);
  EXPECT_EQ(JTokenPtr(std::make_shared<JNone>())->GetEnum<Color>(), std::nullopt);
  EXPECT_EQ(static_cast<int32_t>(*t), 2);
  EXPECT_EQ(static_cast<double>(*t), 2.0);
  EXPECT_EQ(static_cast<std::string>(*JTokenPtr("s")), "s");
}

TEST(JToken, IndexingNoTokenReadsNone) {
  JTokenPtr nothing;
  EXPECT_TRUE(nothing["a"]->IsNone());
  EXPECT_EQ(nothing[0]->OptInt(5), 5);
  // A JNone itself is not a container: indexing it fails as the model says.
  EXPECT_THROW(nothing["a"]["b"], JInvalidTypeException);
}

TEST(JToken, ToFormatStringRefusesBareValues) {
  EXPECT_EQ(MessageOf([] { JTokenPtr(1)->ToFormatString(); }), "Can't add a value here");
  EXPECT_EQ(MessageOf([] { JTokenPtr(std::make_shared<JNull>())->ToFormatString(); }),
            "Can't add a value here");
}
