// The writer: number texts, string escapes, compact and pretty layout, non-finite numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

std::string InArray(JTokenPtr t) {
  auto a = std::make_shared<JArray>();
  a->Add(std::move(t));
  std::string s = a->ToString();
  return s.substr(1, s.size() - 2);
}

// The compact text of a one-element array holding t.
std::string Wrapped(JTokenPtr t) {
  auto a = std::make_shared<JArray>();
  a->Add(std::move(t));
  return a->ToString();
}

}  // namespace

TEST(JsonWriter, NumberTexts) {
  const std::pair<JTokenPtr, const char*> cases[] = {
      {2.0f, "2.0"},
      {1.0f, "1.0"},
      {100.0f, "100.0"},
      {0.5f, "0.5"},
      {0.1, "0.1"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"},
      {1.0 / 3, "0.333333333333333"},
      {1e20, "1E+20"},
      {0.00001, "1E-05"},
      {0.0001, "0.0001"},
      {12345678.0f, "1.234568E+07"},
      {1234567.0f, "1234567.0"},
      {123456789012345.0, "123456789012345.0"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
      {3.4028235e38f, "3.402823E+38"},
      {9.9999999f, "10.0"},
      {0.0, "0.0"},
      {-0.0f, "-0.0"},
      {42, "42"},
      {-7, "-7"},
      {int64_t{INT64_MIN}, "-9223372036854775808"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& [t, text] : cases) EXPECT_EQ(InArray(t), text) << text;
}

TEST(JsonWriter, WrittenNumbersReadBackToTheSameText) {
  const JTokenPtr cases[] = {0.1f,   1.0f / 3,         1e39,        1e-50, 2.0f, 123456.7f,
                             -1e-7f, int64_t{1} << 40, std::nan("")};
  for (const auto& t : cases) {
    std::string once = JArray::Parse(Wrapped(t))->ToString();
    EXPECT_EQ(JArray::Parse(once)->ToString(), once);
  }
  // A JFloat stays a JFloat, a JDouble beyond the float range stays a JDouble.
  EXPECT_EQ(JArray::Parse(Wrapped(0.25f))->At(0)->Form(), JForm::Float);
  EXPECT_EQ(JArray::Parse(Wrapped(1e300))->At(0)->Form(), JForm::Double);
}

TEST(JsonWriter, StringEscapes) {
  EXPECT_EQ(InArray("q\"b\\n\n\xC3\xA9/"), R"("q\"b\\n\n\u00E9/")");
  EXPECT_EQ(InArray(std::string("\b\t\f\r\x01\x1F\x7F", 7)), R"("\b\t\f\r\u0001\u001F\u007F")");
  EXPECT_EQ(InArray("\xE4\xB8\xAD\xE6\x96\x87"), R"("\u4E2D\u6587")");
  EXPECT_EQ(InArray("\xF0\x9F\x98\x80"), R"("\uD83D\uDE00")");
  EXPECT_EQ(InArray("~ !"), R"("~ !")");
  // Bytes that are not UTF-8 are written as the replacement character.
  EXPECT_EQ(InArray("a\xFF"
                    "b\xC3"),
            R"("a\uFFFDb\uFFFD")");
  auto o = std::make_shared<JObject>();
  o->Set("k\"ey\t", 1);
  EXPECT_EQ(o->ToString(), R"({"k\"ey\t":1})");
}

TEST(JsonWriter, PrettyLayout) {
  auto o = JObject::Parse(R"({"a":1,"b":[true,null]})");
  EXPECT_EQ(o->ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\ttrue,\n\t\tnull\n\t]\n}");
  EXPECT_EQ(o->ToString(), R"({"a":1,"b":[true,null]})");
  EXPECT_EQ(std::make_shared<JObject>()->ToFormatString(), "{\n}");
  EXPECT_EQ(std::make_shared<JArray>()->ToFormatString(), "[\n]");
  auto nested = JObject::Parse(R"({"e":{},"l":[[]],"s":"x"})");
  EXPECT_EQ(nested->ToFormatString(),
            "{\n\t\"e\": {\n\t},\n\t\"l\": [\n\t\t[\n\t\t]\n\t],\n\t\"s\": \"x\"\n}");
  EXPECT_EQ(JArray::Parse("[{\"a\":[]}]")->ToFormatString(), "[\n\t{\n\t\t\"a\": [\n\t\t]\n\t}\n]");
}

TEST(JsonWriter, WriteThroughTheWriterObject) {
  auto o = JObject::Parse(R"({"k":[1,2]})");
  JsonWriter compact;
  o->Write(compact);
  EXPECT_EQ(compact.Text(), R"({"k":[1,2]})");
  JsonWriter root;
  EXPECT_THROW(root.WriteRoot(*JTokenPtr(1)), JsonException);
}

TEST(JsonWriter, GeneralFormatMatchesCRounding) {
  // glibc's printf rounds exactly, and %.7G / %.15G follow the same fixed/exponent rule, so in
  // the "C" locale they are a reference for every finite value.
  uint64_t state = 88172645463325252ull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  char ref[64];
  for (int i = 0; i < 20000; ++i) {
    uint32_t fbits = static_cast<uint32_t>(next());
    float f;
    std::memcpy(&f, &fbits, sizeof f);
    if (i % 3 == 0) f = static_cast<float>(static_cast<int>(next() % 100000)) / 100.0f;
    if (std::isfinite(f)) {
      std::snprintf(ref, sizeof ref, "%.7G", static_cast<double>(f));
      ASSERT_EQ(NumberText::General(f), ref) << fbits;
    }
    uint64_t dbits = next();
    double d;
    std::memcpy(&d, &dbits, sizeof d);
    if (i % 3 == 0) d = static_cast<double>(next() % 10000000) / 1000.0;
    if (std::isfinite(d)) {
      std::snprintf(ref, sizeof ref, "%.15G", d);
      ASSERT_EQ(NumberText::General(d), ref) << dbits;
    }
  }
}

TEST(JsonWriter, RunsOfThreeByteCharactersAcrossChunks) {
  // "道" (U+9053) and "\xEF\xBF\xBD" (U+FFFD) in long runs, past the writer's 16 KB chunks,
  // between plain bytes and broken sequences (a lone lead byte, a lead cut short at the end).
  const std::string dao = "\xE9\x81\x93";
  std::string text, expected;
  for (int i = 0; i < 7000; ++i) {
    text += dao;
    expected += "\\u9053";
    if (i % 1000 == 999) {
      text += "a\xE9z\xEF\xBF\xBD";
      expected += "a\\uFFFDz\\uFFFD";
    }
  }
  text += "\xE9\x81";
  expected += "\\uFFFD\\uFFFD";
  std::string out;
  JsonWriter::AppendQuoted(out, text);
  EXPECT_EQ(out, "\"" + expected + "\"");
}
