// The reader: extensions (comments, single quotes), the root rule, number kinds, strings and
// surrogates, and the exact syntax error messages.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

std::string ParseError(std::string_view text) {
  try {
    JToken::Parse(text);
  } catch (const JsonException& e) {
    return e.what();
  }
  return "<parsed>";
}

JTokenPtr First(std::string_view text) {
  return JArray::Parse(text)->At(0);
}

}  // namespace

TEST(JsonReader, EmptyTextGivesNoToken) {
  EXPECT_EQ(JToken::Parse(""), nullptr);
  EXPECT_EQ(JToken::Parse(" \n\t\r "), nullptr);
  EXPECT_EQ(JToken::Parse("// only a comment"), nullptr);
}

TEST(JsonReader, NumberKinds) {
  struct Case {
    const char* text;
    JForm form;
    double value;
  };
  const Case cases[] = {
      {"3", JForm::Int, 3},
      {"-2147483648", JForm::Int, -2147483648.0},
      {"2147483647", JForm::Int, 2147483647.0},
      {"2147483648", JForm::Long, 2147483648.0},
      {"-2147483649", JForm::Long, -2147483649.0},
      {"9223372036854775807", JForm::Long, 9223372036854775807.0},
      {"-9223372036854775808", JForm::Long, -9223372036854775808.0},
      {"1.5", JForm::Float, 1.5},
      {"0.1", JForm::Float, static_cast<double>(0.1f)},
      {"1e3", JForm::Float, 1000},
      {"1E+2", JForm::Float, 100},
      {"1e39", JForm::Double, 1e39},
      {"-1e39", JForm::Double, -1e39},
      {"1e-50", JForm::Double, 1e-50},  // below the float range: kept as a double
      {"1e-400", JForm::Double, 0},     // underflow reads as 0
      {"-0", JForm::Int, 0},
      {"0.0", JForm::Float, 0},
  };
  for (const auto& c : cases) {
    JTokenPtr t = First(std::string("[") + c.text + "]");
    EXPECT_EQ(t->Form(), c.form) << c.text;
    EXPECT_EQ(t->AsDouble(), c.value) << c.text;
  }
  EXPECT_EQ(First("[9223372036854775807]")->AsLong(), INT64_MAX);
}

TEST(JsonReader, NumbersThatFitNoKindFail) {
  const std::pair<const char*, const char*> cases[] = {
      {"[9223372036854775808]", "Invalid token '9223372036854775808' in input string"},
      {"[18446744073709551615]", "Invalid token '18446744073709551615' in input string"},
      {"[-9223372036854775809]", "Invalid token '-9223372036854775809' in input string"},
      {"[99999999999999999999999]", "Invalid token '99999999999999999999999' in input string"},
      {"[1e400]", "Invalid token '1e400' in input string"},
      {"[1.2.3]", "Invalid token '1.2.3' in input string"},
      {"[01]", "Invalid token '01' in input string"},
      {"[1.]", "Invalid token '1.' in input string"},
      {"[-]", "Invalid token '-' in input string"},
      {"[1e]", "Invalid token '1e' in input string"},
      {"[1-2]", "Invalid token '1-2' in input string"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(ParseError(text), message) << text;
}

TEST(JsonReader, SyntaxErrorMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "Input doesn't evaluate to proper JSON text"},
      {"[1,", "Input doesn't evaluate to proper JSON text"},
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"[\"abc", "Input doesn't evaluate to proper JSON text"},
      {"[1 /* open", "Input doesn't evaluate to proper JSON text"},
      {"[tr", "Input doesn't evaluate to proper JSON text"},
      {"{}@", "Invalid character '@' in input string"},
      {"[x]", "Invalid character 'x' in input string"},
      {"[trux]", "Invalid character 'x' in input string"},
      {"[1 2]", "Invalid token '2' in input string"},
      {"[1,]", "Invalid token ']' in input string"},
      {"{\"a\" 1}", "Invalid token '1' in input string"},
      {"{1:2}", "Invalid token '1' in input string"},
      {"{\"a\":1,}", "Invalid token '}' in input string"},
      {"[\"\\x\"]", "Invalid character 'x' in input string"},
      {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
      {"1", "Invalid token '1' in input string"},
      {"\"s\"", "Invalid token '\"s\"' in input string"},
      {"true", "Invalid token 'true' in input string"},
      {"}", "Invalid token '}' in input string"},
      {"@", "Invalid character '@' in input string"},
      {"[1]/", "Invalid character '/' in input string"},
      {"[é]", "Invalid character 'é' in input string"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(ParseError(text), message) << text;
}

TEST(JsonReader, AfterTheRootOnlyOneTokenIsLookedAt) {
  EXPECT_NE(JToken::Parse("{}\n"), nullptr);
  EXPECT_NE(JToken::Parse("{} // trailing comment"), nullptr);
  EXPECT_NE(JToken::Parse("{} /* block */ "), nullptr);
  EXPECT_NE(JToken::Parse("{} 1 @@@"), nullptr);
  EXPECT_NE(JToken::Parse("[] ] garbage"), nullptr);
  EXPECT_NE(JToken::Parse("{}{"), nullptr);
  EXPECT_EQ(ParseError("{} \"unterminated"), "Input doesn't evaluate to proper JSON text");
}

TEST(JsonReader, CommentsAndSingleQuotes) {
  auto p = JObject::Parse(
      "/* head */ {\n 'a': 1, // the first\n \"b\" /* x */ : 'it\\'s', 'q':'\"hi\"'}");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ToString(), R"({"a":1,"b":"it's","q":"\"hi\""})");
}

TEST(JsonReader, RepeatedKeyKeepsEarlierPosition) {
  auto o = JObject::Parse(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(o->ToString(), R"({"a":3,"b":2})");
  // Also for objects large enough to use the index.
  std::string text = "{";
  for (int i = 0; i < 20; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k3\":-3}";
  auto big = JObject::Parse(text);
  EXPECT_EQ(big->Count(), 20);
  EXPECT_EQ(big->Members()[3].value->AsInt(), -3);
}

TEST(JsonReader, StringsEscapesAndSurrogates) {
  EXPECT_EQ(First(R"(["a\"\\\/\b\f\n\r\t"])")->AsString(), "a\"\\/\b\f\n\r\t");
  EXPECT_EQ(First(R"(["\u00e9\u4E2D"])")->AsString(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(First(R"(["\uD83D\uDE00"])")->AsString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(First("[\"\xF0\x9F\x98\x80 raw\"]")->AsString(), "\xF0\x9F\x98\x80 raw");
  // A lone surrogate survives a round trip.
  for (const char* text :
       {R"(["\uD800"])", R"(["\uDC00x"])", R"(["\uD800A"])", R"(["\uDBFF\uDBFF"])"}) {
    EXPECT_EQ(JToken::Parse(text)->ToString(), text);
  }
  EXPECT_EQ(First(R"(["\uD800"])")->AsString(), "\xED\xA0\x80");
}

TEST(JsonReader, NestingLimit) {
  auto nested = [](int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
  };
  EXPECT_NE(JToken::Parse(nested(JsonReader::kMaxDepth)), nullptr);
  EXPECT_EQ(ParseError(nested(JsonReader::kMaxDepth + 1)), "Input nests deeper than 512 levels");
  EXPECT_EQ(ParseError(std::string(100000, '[')), "Input nests deeper than 512 levels");
  std::string objects;
  for (int i = 0; i < 600; ++i) objects += "{\"a\":";
  EXPECT_THROW(JToken::Parse(objects), JsonException);
}

TEST(JsonReader, ByteOrderMarkAndLiterals) {
  auto a = JArray::Parse("\xEF\xBB\xBF[true,false,null]");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ToString(), "[true,false,null]");
  EXPECT_TRUE(a->At(2)->IsNull());
}

TEST(JsonReader, ArbitraryBytesNeverCrash) {
  // A few nasty shapes; the fuzz target covers the rest.
  const std::string cases[] = {std::string("[\"\0\"]", 5),
                               std::string("[\0]", 3),
                               "[\"\\",
                               "[\"\\u",
                               "[\"\\uD800\\",
                               "{\"a\"",
                               "{'",
                               "[/",
                               "[/*",
                               "\xFF"};
  for (const auto& c : cases) {
    try {
      JToken::Parse(c);
    } catch (const JsonException&) {
    }
  }
  SUCCEED();
}
