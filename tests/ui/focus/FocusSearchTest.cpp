// The move between items: explicit neighbours, the scored search and its bonuses, ties, the
// coincident point and the scroll-view button's own search, as a table of layouts.
#include <vector>

#include "FocusFixture.h"
#include "engine/base/Log.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/focus/FocusScrollView.h"

namespace focustest {
namespace {

using QPlugin::Focus::FocusDirType;
using QPlugin::Focus::FocusItem;
using QPlugin::Focus::FocusItemList;

struct Candidate {
  const char* name;
  engine::Vector2 pos;
  bool sibling = true;  // under the same parent as the origin (else under another object)
};
struct SearchCase {
  const char* what;
  FocusDirType dir;
  std::vector<Candidate> candidates;
  const char* expected;  // "origin": the focus stays
};

class Search : public FocusTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, PicksTheBestCandidate) {
  const SearchCase& c = GetParam();
  auto* root = Root("Page");
  engine::Object* group = world.CreateObject("Group", &root->object());
  engine::Object* other = world.CreateObject("Other", &root->object());
  FocusItem* origin = Item(group, "origin", {0, 0});
  origin->Root = root;
  FocusItemList list{origin};
  for (const auto& cand : c.candidates) {
    FocusItem* i = Item(cand.sibling ? group : other, cand.name, cand.pos);
    i->Root = root;
    list.push_back(i);
  }
  FocusItem* got = origin->Get(c.dir, &list);
  EXPECT_EQ(got->name(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Search,
    ::testing::Values(SearchCase{"nearest ahead wins",
                                 FocusDirType::Right,
                                 {{"far", {600, 0}}, {"near", {300, 0}}},
                                 "near"},
                      SearchCase{"at a right angle or behind: the focus stays",
                                 FocusDirType::Right,
                                 {{"above", {0, 300}}, {"behind", {-300, 0}}},
                                 "origin"},
                      SearchCase{"alignment at the 0.2 threshold is not enough",
                                 FocusDirType::Right,
                                 {{"steep", {100, 490}}},
                                 "origin"},
                      SearchCase{"straighter beats nearer but askew",
                                 FocusDirType::Up,
                                 {{"askew", {200, 150}}, {"straight", {0, 300}}},
                                 "straight"},
                      SearchCase{"equal scores keep the first in the list",
                                 FocusDirType::Down,
                                 {{"first", {-200, -400}}, {"second", {200, -400}}},
                                 "first"},
                      SearchCase{"a close sibling straight ahead gets 1500",
                                 FocusDirType::Left,
                                 {{"nearerOther", {-60, 0}, false}, {"sibling", {-100, 0}}},
                                 "sibling"},
                      SearchCase{"without being a sibling the nearer wins",
                                 FocusDirType::Left,
                                 {{"nearerOther", {-60, 0}, false}, {"cousin", {-100, 0}, false}},
                                 "nearerOther"},
                      SearchCase{"a sibling beyond 0.9 focus units (173 px) gets no bonus",
                                 FocusDirType::Left,
                                 {{"nearerOther", {-60, 0}, false}, {"sibling", {-200, 0}}},
                                 "nearerOther"},
                      SearchCase{
                          "closeness counts: a near neighbour beats a far one better aligned",
                          FocusDirType::Down,
                          {{"far", {74, -1971}}, {"near", {74, -375}}},
                          "near"}));

TEST_F(FocusTest, ExplicitNeighboursDisabledDirectionsAndFallbacks) {
  auto* root = Root("Page");
  auto* a = Item(&root->object(), "A", {0, 0});
  auto* b = Item(&root->object(), "B", {300, 0});
  auto* far = Item(&root->object(), "Far", {-900, 0});
  FocusItemList list{a, b, far};
  a->Right = far;  // explicit, even against the geometry
  EXPECT_EQ(a->Get(FocusDirType::Right, &list), far);
  far->isActive = false;  // an inactive neighbour falls back to the search
  EXPECT_EQ(a->Get(FocusDirType::Right, &list), b);
  a->DisableRight = true;
  a->FirstFocus = true;
  EXPECT_EQ(a->Get(FocusDirType::Right, &list), a);
  EXPECT_TRUE(a->FirstFocus);                       // a blocked move keeps the first-focus mark
  EXPECT_EQ(a->Get(FocusDirType::Left, &list), a);  // Far is inactive: nothing to the left
  EXPECT_FALSE(a->FirstFocus);                      // a move by search clears it
  EXPECT_EQ(a->Get(FocusDirType::Left, nullptr), a);
}

TEST_F(FocusTest, MultiListsAndExceptLists) {
  auto* root = Root("Page");
  auto* m = Item<QPlugin::Focus::FocusItemMulti>(&root->object(), "M", {0, 0});
  auto* near = Item(&root->object(), "Near", {0, -200});
  auto* listed = Item(&root->object(), "Listed", {0, -800});
  FocusItemList list{m, near, listed};
  m->Downs = {listed};
  EXPECT_EQ(m->Get(FocusDirType::Down, &list), listed);
  listed->isActive = false;  // only inactive entries: the search
  EXPECT_EQ(m->Get(FocusDirType::Down, &list), near);

  auto* e = Item<QPlugin::Focus::FocusItemWithExcept>(&root->object(), "E", {500, 0});
  auto* skip = Item(&root->object(), "Skip", {500, -200});
  auto* beyond = Item(&root->object(), "Beyond", {500, -600});
  FocusItemList list2{e, skip, beyond};
  e->DownExcept = {skip};
  EXPECT_EQ(e->Get(FocusDirType::Down, &list2), beyond);
  e->Down = skip;  // an explicit neighbour is taken even when excepted, keeping the mark
  e->FirstFocus = true;
  EXPECT_EQ(e->Get(FocusDirType::Down, &list2), skip);
  EXPECT_TRUE(e->FirstFocus);
}

TEST_F(FocusTest, ACoincidentCandidateIsLoggedAndSkipped) {
  auto* root = Root("Page");
  auto* a = Item(&root->object(), "A", {0, 0});
  auto* twin = Item(&root->object(), "Twin", {0, 0});
  auto* next = Item(&root->object(), "Next", {0, 400});
  a->Dot = -2;  // even a threshold that lets everything through never divides by zero
  FocusItemList list{a, twin, next};
  EXPECT_EQ(a->Get(FocusDirType::Up, &list), next);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "找到完全重合的点，跳过Twin"));
}

// Reaches the protected search with an arbitrary direction.
struct OpenItem : FocusItem {
  FocusItem* SearchWith(engine::Vector3 dir, const FocusItemList& list) {
    return Search(dir, list);
  }
};

TEST_F(FocusTest, AZeroDirectionFindsNothing) {
  auto* root = Root("Page");
  auto* a = Item<OpenItem>(&root->object(), "A", {0, 0});
  auto* b = Item(&root->object(), "B", {0, 400});
  FocusItemList list{a, b};
  EXPECT_EQ(a->SearchWith({0, 0, 0}, list), nullptr);
  EXPECT_EQ(a->SearchWith({0, 5, 0}, list), b);  // any length is taken as its direction
}

TEST_F(FocusTest, ScrollViewButtonsUseTheirOwnThresholdAndBonuses) {
  using QPlugin::Focus::FocusScrollViewButton;
  using QPlugin::Focus::FocusScrollViewItem;
  auto* root = Root("Page");
  engine::Object* rowA = world.CreateObject("RowA", &root->object());
  engine::Object* rowB = world.CreateObject("RowB", &root->object());
  // Each button is its own scroll-view item, laid out in rows.
  auto button = [&](engine::Object* row, const char* name, engine::Vector2 pos) {
    auto* b = Item<FocusScrollViewButton>(row, name, pos);
    b->mItem = b->object().AddComponent<FocusScrollViewItem>();
    return b;
  };
  auto* origin = button(rowA, "Origin", {0, 0});
  auto* sameRow = button(rowA, "SameRow", {0, 700});
  auto* otherRow = button(rowB, "OtherRow", {0, 300});
  FocusItemList list{origin, otherRow, sameRow};
  // Nearer loses to the one whose item shares the parent of this button's item (+1000).
  EXPECT_EQ(origin->Get(FocusDirType::Up, &list), sameRow);
  // 0.45 is the threshold: an alignment of 0.4 passes the item's Dot of 0.2 but not this.
  auto* steep = button(rowB, "Steep", {229, 100});
  FocusItemList list2{origin, steep};
  EXPECT_EQ(origin->Get(FocusDirType::Up, &list2), origin);
  // A button without an item is named in the log and gets no bonus.
  auto* lost = Item<FocusScrollViewButton>(rowA, "Lost", {0, 500});
  FocusItemList list3{origin, lost};
  EXPECT_EQ(origin->Get(FocusDirType::Up, &list3), lost);
  EXPECT_TRUE(world.log().Contains("FocusScrollViewButton : Lost ViewItem is NULL"));
}

}  // namespace
}  // namespace focustest
