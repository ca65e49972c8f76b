// The word filter's loose matching, masking and loading.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "client/WordFilterModule.h"

namespace clienttest {
namespace {

using GameClient::WordFilterModule;

struct FilterCase {
  const char* words;  // "\r\n"-separated, as in the resource
  const char* text;
  int deep;
  bool checkOnly;
  bool trim;
  const char* replace;
  bool found;
  const char* result;
};

class WordFilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(WordFilterTable, MasksWhatItFinds) {
  const FilterCase& c = GetParam();
  WordFilterModule f;
  f.SetWords(c.words);
  std::string result = "unchanged";
  EXPECT_EQ(f.Filter(c.text, result, c.deep, c.checkOnly, c.trim, c.replace), c.found);
  EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordFilterTable,
    ::testing::Values(
        FilterCase{"abc", "xabcx", 0, false, false, "R", true, "xRRRx"},
        FilterCase{"abc", "a-b-c", 0, false, false, "R", false, "a-b-c"},
        FilterCase{"abc", "a-b-c", 1, false, false, "R", true, "RRRRR"},
        FilterCase{"abc", "ABC", 0, false, false, "*", true, "***"},
        FilterCase{"abc", "abc, abc", 0, false, false, "*", true, "***, ***"},
        FilterCase{"abc", "  abc  ", 0, true, true, "*", true, "abc"},
        FilterCase{"abc", "  abc  ", 0, true, false, "*", true, "  abc  "},
        FilterCase{"abc", "xyz", 0, true, false, "*", false, "xyz"},
        // The first match of the first character decides: no later start is tried.
        FilterCase{"ab", "a--ab", 0, false, false, "*", false, "a--ab"},
        // The previous character matched at the text's last position: the word is absent.
        FilterCase{"ab", "xa", 3, false, false, "*", false, "xa"},
        // Empty lines are skipped; the mask is removed from the word first.
        FilterCase{"\r\n*\r\nb*d", "a bad day", 1, false, false, "*", true, "a *** day"},
        FilterCase{"bd", "a bad day", 0, false, false, "*", false, "a bad day"},
        // Characters are code points; masks count them, not bytes.
        FilterCase{"坏蛋", "你是坏蛋吗", 0, false, false, "*", true, "你是**吗"},
        FilterCase{"ÉTÉ", "un été", 0, false, false, "#", true, "un ###"},
        // A mask that matches the word itself can't loop for ever.
        FilterCase{"a", "aa", 0, false, false, "A", true, "Aa"}));

TEST(WordFilter, BeforeTheListHasLoadedNothingIsFound) {
  WordFilterModule f;
  std::string result;
  EXPECT_FALSE(f.Filter(" abc ", result, 1, false, true, "*"));
  EXPECT_EQ(result, "abc");
  EXPECT_FALSE(f.FilterWords().has_value());
}

TEST(WordFilter, LinesSplitAtCrLfOnlyKeepingEmptyEntries) {
  WordFilterModule f;
  f.SetWords("one\r\n\r\ntwo\nthree\r\n");
  EXPECT_EQ(*f.FilterWords(), (std::vector<std::string>{"one", "", "two\nthree", ""}));
}

TEST_F(ClientFixture, ReadyLoadsTheShippedList) {
  StartHost();
  ASSERT_TRUE(world.RunUntil([] { return GameClient::Client::IsInited(); }));
  auto& filter = *GameClient::Client::Ins()->WordFilter;
  ASSERT_TRUE(world.RunUntil([&] { return filter.FilterWords().has_value(); }));
  EXPECT_FALSE(filter.FilterWords()->empty());
}

}  // namespace
}  // namespace clienttest
