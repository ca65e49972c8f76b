// Checks of "PigConfig": the piggy-bank settings row and the prop prices.
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/resources/ResourceFiles.h"

namespace tools_test {
namespace {

TEST(PigConfig, FirstRowHoldsSevenSensibleIntegers) {
  const auto root = LoadJsonResource("PigConfig.json");
  ASSERT_TRUE(root);
  const auto row = root["PigConfig"]["Values"][0];
  ASSERT_TRUE(row->IsArray());
  ASSERT_EQ(row->Count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(row[i]->GetInt()) << "column " << i;
  // The fallback -1 fails the lower bounds below, so a missing number cannot pass as a small price
  // or count. The last two columns are only required to be integers.
  const int level1 = row[0]->OptInt(-1), level2 = row[1]->OptInt(-1);
  const int coin = row[2]->OptInt(-1), ad1 = row[3]->OptInt(-1), ad2 = row[4]->OptInt(-1);
  EXPECT_GT(level1, 0);
  EXPECT_GE(level2, level1) << "the ceiling must not be below the take-out mark";
  EXPECT_GT(coin, 0);
  EXPECT_LE(coin, level1);
  EXPECT_GE(ad1, 1);
  EXPECT_GE(ad2, ad1) << "the double take-out asks for at least as many videos";
}

// Two-sided check: the loop refuses unknown and repeated types, and the final loop looks for
// absent ones. Type 101 may have a price but need not.
TEST(PigConfig, ItemCostPricesEachPropOnce) {
  const auto root = LoadJsonResource("PigConfig.json");
  ASSERT_TRUE(root);
  const auto rows = root["ItemCost"]["Values"];
  ASSERT_TRUE(rows->IsArray());
  std::set<int> types;
  for (int i = 0; i < rows->Count(); ++i) {
    const auto row = rows[i];
    ASSERT_EQ(row->Count(), 2) << "row " << i;
    const int type = row[0]->OptInt(-1), price = row[1]->OptInt(-1);
    EXPECT_TRUE(type >= 101 && type <= 104) << "row " << i << ": unknown item type " << type;
    EXPECT_GT(price, 0) << "row " << i;
    // insert().second is false when the type is already in the set, which is how a second price
    // for it shows.
    EXPECT_TRUE(types.insert(type).second) << "item type " << type << " priced twice";
  }
  for (int prop : {102, 103, 104}) EXPECT_TRUE(types.count(prop)) << "no price for " << prop;
}

}  // namespace
}  // namespace tools_test
