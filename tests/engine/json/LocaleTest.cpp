// The same text in gives the same text out whatever the process locale: run the number paths
// under a decimal-comma locale (de_DE, from the locales-all package).
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

// Switches the C and, where it can, the C++ global locale to German for one test and restores both
// afterwards, so the JSON number code runs where the decimal separator is a comma. Without an
// installed de_DE locale the test is skipped, not passed.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, since the returned pointer may be invalid after the next setlocale
    // call.
    saved_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name)) {
        try {
          savedGlobal_ = std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
        }
        active_ = true;
        break;
      }
    }
    if (!active_) GTEST_SKIP() << "no de_DE locale installed (package locales-all)";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, saved_.c_str());
    std::locale::global(savedGlobal_);
  }

  std::string saved_;
  std::locale savedGlobal_;
  bool active_ = false;
};

}  // namespace

TEST_F(DecimalCommaLocale, NumbersReadAndWriteWithAPoint) {
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  const char* text = R"({"f":1.5,"d":1E+39,"s":"2.5","small":1E-05,"i":-3})";
  auto o = JObject::Parse(text);
  EXPECT_EQ(o->ToString(), R"({"f":1.5,"d":1E+39,"s":"2.5","small":1E-05,"i":-3})");
  EXPECT_EQ((*o)["f"]->AsFloat(), 1.5f);
  EXPECT_EQ((*o)["s"]->OptDouble(0), 2.5);
  // Commas group thousands in number texts, whatever the locale.
  EXPECT_EQ(JTokenPtr("1,234.5")->OptDouble(0), 1234.5);
  EXPECT_EQ((*o)["f"]->ToString(), "1.5");
  EXPECT_EQ((*o)["f"]->OptString(), "1.5");
  EXPECT_EQ(JTokenPtr(0.25)->ToString(), "0.25");
  // The first comma must be one that ends a line, so the 1.5 before it wasn't written as 1,5.
  EXPECT_EQ(o->ToFormatString().find(','), o->ToFormatString().find(",\n"));
}
