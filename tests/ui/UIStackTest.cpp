// The page stack through its root: the worked sequences of cover, overlay and the three ways
// back, sorting orders, typed show arguments, and handlers that open and close pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StackHarness.h"
#include "TestPages.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Timer.h"
#include "ui/UIShowArgsError.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// Opens and closes pages through the harness root and compares the exact order of lifecycle
// events, the sorting orders and the page and group lists. Cover puts a new page over the current
// one, Overlay adds a group to the top page, and Back, BackTo and BackSpecified close groups
// again. Opening spawns a group's instances first and shows them afterwards; closing tells them
// first and despawns them afterwards. Reading h.Events() empties the log, so each check sees only
// what happened since the last read. Hook::hooks is static and maps an instance name to a handler,
// which lets a test act from inside an event.
class UIStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.AddPage("UI/MainBoard", "MainBoard");
    h.AddPage("UI/GameBoard", "GameBoard");
    h.AddPage("UI/OtherBoard", "OtherBoard");
    h.AddPage("UI/TopPanel", "TopPanel");
    h.AddPage("UI/AlphaBg", "AlphaBg");
    h.AddPage("UI/BuyItemDialog", "BuyItemDialog", R"({ "type": "TypedDialog" })");
    h.AddPage("UI/HelpDialog", "HelpDialog", R"({ "type": "NoArgsDialog" })");
    h.AddPage("UI/AccountPage", "AccountPage", R"({ "type": "AccountPage" })");
    h.AddPage("UI/Single", "Single", R"({ "type": "SinglePage" })");
    h.AddPage("UI/HookA", "HookA", R"({ "type": "Hook" })");
    h.AddPage("UI/HookB", "HookB", R"({ "type": "Hook" })");
    Hook::hooks.clear();
  }
  // The handlers capture the fixture by reference, so they have to go before it does. TearDown
  // runs before the members are destroyed, so tearing down the harness cannot call one either.
  void TearDown() override { Hook::hooks.clear(); }
  QUI::UIMod<>& root() { return *h.root; }
  StackHarness h;
};

TEST_F(UIStackTest, WorkedSequenceCoverOverlayCoverBackBack) {
  auto main = root().Cover({"UI/MainBoard"});
  ASSERT_TRUE(main);
  EXPECT_THAT(h.Events(), ElementsAre("MainBoard OnUISpawned", "MainBoard OnUIShow : "));
  engine::Object* board = h.Instances(main)[0];
  // Orders start at 100 and rise by 20 per visible instance: the board gets 100, and the dialog's
  // two parts get 120 and 140 below.
  EXPECT_EQ(h.Order(board), 100);

  auto dialog = root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {102});
  // Pause False means the board is overlaid but stays visible. Both parts are spawned before
  // either is shown, and both receive the same arguments.
  EXPECT_THAT(h.Events(), ElementsAre("MainBoard OnUIPause False", "AlphaBg OnUISpawned",
                                      "BuyItemDialog OnUISpawned", "AlphaBg OnUIShow : 102",
                                      "BuyItemDialog OnUIShow : 102"));
  auto parts = h.Instances(dialog);
  EXPECT_EQ(parts[1]->GetComponent<TypedDialog>()->received, 102);
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(h.Order(board), 100);
  EXPECT_EQ(h.Order(parts[0]), 120);
  EXPECT_EQ(h.Order(parts[1]), 140);
  EXPECT_TRUE(root().IsDialogShow());

  auto game = root().Cover({"UI/GameBoard"});
  // Pause True goes to every group of the covered page, bottom to top, and comes with
  // deactivation.
  EXPECT_THAT(h.Events(), ElementsAre("MainBoard OnUIPause True", "AlphaBg OnUIPause True",
                                      "BuyItemDialog OnUIPause True", "GameBoard OnUISpawned",
                                      "GameBoard OnUIShow : "));
  EXPECT_FALSE(board->activeSelf());
  EXPECT_FALSE(parts[0]->activeSelf());
  // Counting restarts for the new page, because instances on covered pages take no order.
  EXPECT_EQ(h.Order(h.Instances(game)[0]), 100);
  EXPECT_EQ(root().Pages.size(), 2u);
  EXPECT_FALSE(root().IsDialogShow());

  // Back(true) destroys this instance, so it is held by a Ref that can be tested afterwards.
  engine::Ref<engine::Object> gameInstance = h.Instances(game)[0];
  root().Back(true);
  // GameBoard was its page's only group, so the page goes too and everything on the page beneath
  // is resumed with True, bottom to top.
  EXPECT_THAT(h.Events(), ElementsAre("GameBoard OnUIClose", "GameBoard OnUIDespawn",
                                      "MainBoard OnUIResumeTrue", "AlphaBg OnUIResumeTrue",
                                      "BuyItemDialog OnUIResumeTrue"));
  EXPECT_FALSE(gameInstance);
  EXPECT_EQ(root().Pages.size(), 1u);
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(h.Order(board), 100);
  EXPECT_EQ(h.Order(parts[0]), 120);
  EXPECT_EQ(h.Order(parts[1]), 140);

  root().Back(true);
  // Both parts hear the close before the first despawn. The board was never hidden under the
  // dialog, so its resume carries False.
  EXPECT_THAT(h.Events(),
              ElementsAre("AlphaBg OnUIClose", "BuyItemDialog OnUIClose", "AlphaBg OnUIDespawn",
                          "BuyItemDialog OnUIDespawn", "MainBoard OnUIResumeFalse"));
  EXPECT_EQ(h.Order(board), 100);
  // The group pointer outlives the closing, so a caller may keep it and ask whether it is closed.
  EXPECT_TRUE(dialog->closed());
  EXPECT_FALSE(dialog->gameObject);  // the group's container went with it
}

TEST_F(UIStackTest, GroupsGetAStretchedContainerAndInstancesTheirOwnCanvasAndHitTester) {
  auto g = root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {1});
  engine::Object* container = g->gameObject.Get();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->name(), "Group");
  EXPECT_EQ(container->parent(), &h.root->object());
  auto* rect = container->GetComponent<engine::ui::RectTransform>();
  ASSERT_TRUE(rect);
  // Anchors on opposite corners with a zero size delta make the container fill its parent at any
  // size.
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
  for (engine::Object* o : h.Instances(g)) {
    EXPECT_EQ(o->parent(), container);
    auto* c = o->GetComponent<engine::ui::Canvas>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->overrideSorting);
    EXPECT_EQ(c->sortingLayerName, "Default");
    EXPECT_TRUE(o->GetComponent<engine::ui::GraphicRaycaster>());
  }
}

TEST_F(UIStackTest, WithoutContainersOrCanvasesInstancesSitUnderTheStackAndKeepTheirOrders) {
  // Both switches have to be off before the overlay, because opening the group is what creates the
  // container and the canvases.
  h.root->CreateGroupGameObject = false;
  h.root->CreateCanvasPerObject = false;
  auto g = root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {1});
  EXPECT_FALSE(g->gameObject);
  for (engine::Object* o : h.Instances(g)) {
    EXPECT_EQ(o->parent(), &h.root->object());
    EXPECT_FALSE(o->GetComponent<engine::ui::Canvas>());
  }
  // Closing must also work when there is no container to remove.
  root().Back(true);
  EXPECT_TRUE(root().Pages.empty());
}

TEST_F(UIStackTest, SortingOrdersCountOnlyVisibleInstancesOfTheCurrentPage) {
  auto main = root().Cover({"UI/MainBoard"});
  auto d1 = root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {1});
  auto d2 = root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  // The main board has 100 and the first dialog 120 and 140, so this dialog begins at 100 + 3 * 20
  // = 160.
  EXPECT_EQ(h.Order(h.Instances(d2)[0]), 160);
  EXPECT_EQ(h.Order(h.Instances(d2)[1]), 180);
  h.Instances(d1)[0]->SetActive(false);  // a hidden backdrop takes no order
  // Hiding an instance directly bypasses the stack, so the test asks for the recount itself. Three
  // visible instances now precede the last one, giving 100 + 3 * 20 = 160.
  root().UpdateCanvasOrder();
  EXPECT_EQ(h.Order(h.Instances(main)[0]), 100);
  EXPECT_EQ(h.Order(h.Instances(d1)[1]), 120);
  EXPECT_EQ(h.Order(h.Instances(d2)[0]), 140);
  EXPECT_EQ(h.Order(h.Instances(d2)[1]), 160);
  h.root->CanvasSortOffset = 5;
  root().UpdateCanvasOrder();
  // The offset replaces the step of 20 but not the base: 100 + 3 * 5 = 115.
  EXPECT_EQ(h.Order(h.Instances(d2)[1]), 115);
}

TEST_F(UIStackTest, OverlayOnAnEmptyStackMakesTheFirstPageAndTheLastBackEmptiesIt) {
  root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  ASSERT_EQ(root().Pages.size(), 1u);
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
  h.Events();
  root().Back(true);
  // No resume follows, since nothing is left beneath the closed group.
  EXPECT_THAT(h.Events(), ElementsAre("AlphaBg OnUIClose", "HelpDialog OnUIClose",
                                      "AlphaBg OnUIDespawn", "HelpDialog OnUIDespawn"));
  EXPECT_TRUE(root().Pages.empty());
}

TEST_F(UIStackTest, ClosingAnEmptyStackIsLoggedAndChangesNothing) {
  // On an empty stack Back and BackTo log an error and return, while UpdateCanvasOrder throws;
  // callers have to handle the two differently.
  root().Back(true);
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error, "没有任何界面可以回退"));
  root().BackTo(nullptr, true);
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error, "fail"));
  EXPECT_THROW(root().UpdateCanvasOrder(), std::logic_error);
  EXPECT_TRUE(root().Pages.empty());
}

TEST_F(UIStackTest, BackToTheTopmostGroupOnlyResorts) {
  auto main = root().Cover({"UI/MainBoard"});
  h.Events();
  root().BackTo(main, true);
  // The target is already on top, so nothing closes and it hears no resume either.
  EXPECT_TRUE(h.Events().empty());
  EXPECT_EQ(root().Pages.size(), 1u);
}

TEST_F(UIStackTest, BackToAGroupNoLongerOnTheStackIsLoggedAndClosesNothing) {
  auto main = root().Cover({"UI/MainBoard"});
  // This closes the only group, so the stack is empty and GameBoard starts the first page. The
  // pointer in main stays usable but names a closed group.
  root().BackSpecified(main, true);
  root().Cover({"UI/GameBoard"});
  root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  h.Events();
  // Membership has to be settled before the first close; otherwise the search for a missing group
  // would close everything on its way down.
  root().BackTo(main, true);
  EXPECT_TRUE(
      h.world.log().Contains(engine::LogLevel::Error, "BackTo: the group is not on the stack"));
  EXPECT_TRUE(h.Events().empty());
  EXPECT_EQ(root().Pages.size(), 1u);
  EXPECT_EQ(root().Pages.back()->groups.size(), 2u);
}

TEST_F(UIStackTest, BackToAcrossAPageResumesTheUncoveredPageThenTheGroup) {
  auto main = root().Cover({"UI/MainBoard"});
  root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  root().Cover({"UI/GameBoard"});
  root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {7});
  h.Events();
  root().BackTo(main, true);
  // Groups close from the top down, each finishing its despawns before the next one starts. The
  // uncovered page is resumed only after HelpDialog has closed, so HelpDialog never hears a
  // resume. MainBoard hears two: True because its page was uncovered, then False because the
  // dialog over it went.
  EXPECT_THAT(h.Events(),
              ElementsAre("AlphaBg OnUIClose", "BuyItemDialog OnUIClose", "AlphaBg OnUIDespawn",
                          "BuyItemDialog OnUIDespawn", "GameBoard OnUIClose",
                          "GameBoard OnUIDespawn", "AlphaBg OnUIClose", "HelpDialog OnUIClose",
                          "AlphaBg OnUIDespawn", "HelpDialog OnUIDespawn",
                          "MainBoard OnUIResumeTrue", "MainBoard OnUIResumeFalse"));
  ASSERT_EQ(root().Pages.size(), 1u);
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
  EXPECT_TRUE(h.Instances(main)[0]->activeSelf());
  EXPECT_EQ(h.Order(h.Instances(main)[0]), 100);
}

TEST_F(UIStackTest, BackToOverPagesOnlyResumesTheUncoveredPage) {
  auto main = root().Cover({"UI/MainBoard"});
  root().Cover({"UI/GameBoard"});
  root().Cover({"UI/OtherBoard"});
  h.Events();
  root().BackTo(main, true);
  // No dialog lay over MainBoard on its own page, so the second resume, with False, does not
  // occur. GameBoard is closed on the way and is not resumed first.
  EXPECT_THAT(h.Events(),
              ElementsAre("OtherBoard OnUIClose", "OtherBoard OnUIDespawn", "GameBoard OnUIClose",
                          "GameBoard OnUIDespawn", "MainBoard OnUIResumeTrue"));
}

TEST_F(UIStackTest, BackSpecifiedBelowTheTopClosesOnlyThatGroupAndItsEmptyPage) {
  auto main = root().Cover({"UI/MainBoard"});
  auto help = root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  root().Overlay({"UI/AlphaBg", "UI/BuyItemDialog"}, {3});
  auto game = root().Cover({"UI/GameBoard"});
  root().Cover({"UI/OtherBoard"});
  h.Events();
  // The pages are now {MainBoard, HelpDialog's group, BuyItemDialog's group}, {GameBoard},
  // {OtherBoard}. Taking a group out of a covered page changes nothing on screen, so no other page
  // hears a pause or a resume.
  root().BackSpecified(help, true);
  EXPECT_THAT(h.Events(), ElementsAre("AlphaBg OnUIClose", "HelpDialog OnUIClose",
                                      "AlphaBg OnUIDespawn", "HelpDialog OnUIDespawn"));
  EXPECT_EQ(root().Pages.size(), 3u);
  // MainBoard and the BuyItemDialog group remain, so the page stays.
  EXPECT_EQ(root().Pages.front()->groups.size(), 2u);
  root().BackSpecified(game, true);  // the only group of the middle page: the page goes too
  EXPECT_THAT(h.Events(), ElementsAre("GameBoard OnUIClose", "GameBoard OnUIDespawn"));
  ASSERT_EQ(root().Pages.size(), 2u);
  EXPECT_TRUE(root().Pages.front()->Contains(main));
  root().BackSpecified(game, true);  // closed already: nothing
  EXPECT_TRUE(h.Events().empty());
}

TEST_F(UIStackTest, BackSpecifiedOnAnEmptyStackRaisesWhateverTheGroup) {
  auto main = root().Cover({"UI/MainBoard"});
  root().Back(true);
  ASSERT_TRUE(root().Pages.empty());
  ASSERT_TRUE(main->closed());
  // The group is closed and the stack is empty, and the call still throws: emptiness is tested
  // before the group is looked at. On a stack that holds pages, the same closed group is ignored.
  EXPECT_THROW(root().BackSpecified(main, true), std::logic_error);
  EXPECT_THROW(root().BackSpecified(nullptr, true), std::logic_error);
  main->BackThis();  // a closed group's own close does nothing
}

TEST_F(UIStackTest, BackSpecifiedOnTheTopGroupIsBack) {
  root().Cover({"UI/MainBoard"});
  auto help = root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  h.Events();
  help->BackThis();
  // The same events as a plain Back, including the resume of the group beneath.
  EXPECT_THAT(h.Events(),
              ElementsAre("AlphaBg OnUIClose", "HelpDialog OnUIClose", "AlphaBg OnUIDespawn",
                          "HelpDialog OnUIDespawn", "MainBoard OnUIResumeFalse"));
}

TEST_F(UIStackTest, AnUnknownPageNameIsLoggedBeforeAnythingChanges) {
  root().Cover({"UI/MainBoard"});
  h.Events();
  // The first name is valid and the second is not. All names are resolved before any work starts,
  // so the valid one is not spawned either.
  EXPECT_EQ(root().Overlay({"UI/AlphaBg", "UI/NoSuchDialog"}), nullptr);
  EXPECT_EQ(root().Cover({"UI/NoSuchPage"}), nullptr);
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error, "\"UI/NoSuchDialog\""));
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error, "\"UI/NoSuchPage\""));
  EXPECT_TRUE(h.Events().empty());  // no pause, no spawn of the backdrop
  EXPECT_EQ(root().Pages.size(), 1u);
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
  // The pool has no list for the backdrop, which shows that no spawn was even attempted.
  EXPECT_EQ(h.root->ListOf(QUI::UIMod<>::GetPrefab("UI/AlphaBg")), nullptr);
}

// ---------------------------------------------------------------- typed arguments

TEST_F(UIStackTest, TypedShowArgumentsAreMatchedByTypeInOrder) {
  // The list holds two strings, a bool and an int, in the order AccountPage's typed handler takes
  // them. The page's summary proves the typed values arrived; the OnUIShow line below is the same
  // list glued together as text.
  auto account =
      root().Cover({"UI/AccountPage"}, false, {std::string("ann"), std::string("login"), true, 3});
  EXPECT_EQ(h.Instances(account)[0]->GetComponent<AccountPage>()->summary, "ann/login/yes/3");
  EXPECT_THAT(h.Events(),
              ElementsAre("AccountPage OnUISpawned", "AccountPage OnUIShow : annloginTrue3"));
  auto help = root().Overlay({"UI/HelpDialog"});
  // A typed handler without parameters is matched by an empty argument list and still gets called.
  EXPECT_EQ(h.Instances(help)[0]->GetComponent<NoArgsDialog>()->calls, 1);
  // A page without a typed handler takes any arguments through OnUIShow alone.
  root().Overlay({"UI/MainBoard"}, {1.5f, std::string("x")});
  EXPECT_THAT(h.Events(), ::testing::Contains("MainBoard OnUIShow : 1.5x"));
}

TEST_F(UIStackTest, MismatchedTypedArgumentsFailTheShowPassAfterTheListsAreUpdated) {
  struct Case {
    QUI::UIArgs args;
  };
  // No argument, a wrong type, one too many, and a double where an int is wanted: numbers are not
  // converted, so 102.0 fails although 102 would pass.
  const Case cases[] = {{{}}, {{std::string("102")}}, {{102, 5}}, {{102.0}}};
  for (const auto& c : cases) {
    try {
      // The typed dialog is placed before the backdrop so that its failure can be seen to stop the
      // rest of the pass.
      root().Overlay({"UI/BuyItemDialog", "UI/AlphaBg"}, c.args);
      ADD_FAILURE() << "no error for " << c.args.size() << " arguments";
    } catch (const QUI::UIShowArgsError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("OnUIShowArgs of 'TypedDialog' takes (int)"));
    }
    // The pass ended at the dialog: the backdrop after it heard nothing.
    EXPECT_FALSE(h.world.log().Contains("AlphaBg OnUIShow"));
    h.world.log().Clear();
  }
  // Each failed call leaves its group behind, because spawning and listing come before the show
  // pass. A caller that catches the error therefore still has a group to close.
  EXPECT_EQ(root().Pages.back()->groups.size(), 4u);
  EXPECT_EQ(h.Instances(root().Pages.back()->groups.back())[0]->GetComponent<TypedDialog>()->calls,
            0);
}

// ---------------------------------------------------------------- instances

TEST_F(UIStackTest, TheSameTemplateTwiceGivesTwoInstancesAndSingleInsFollowsTheLastShown) {
  auto first = root().Overlay({"UI/Single"});
  auto second = root().Overlay({"UI/Single"});
  engine::Object* a = h.Instances(first)[0];
  engine::Object* b = h.Instances(second)[0];
  // The first instance is still in use, so the pool cannot hand it out again.
  EXPECT_NE(a, b);
  EXPECT_EQ(SinglePage::Ins(), b->GetComponent<SinglePage>());
  // Closing the older instance must not clear the shared pointer, which already names the newer
  // one. Only closing b sets it to null.
  root().BackSpecified(first, true);
  EXPECT_EQ(SinglePage::Ins(), b->GetComponent<SinglePage>());
  root().Back(true);
  EXPECT_EQ(SinglePage::Ins(), nullptr);
}

TEST_F(UIStackTest, DestroyedInstancesAreSkippedEverywhere) {
  auto main = root().Cover({"UI/MainBoard"});
  auto dialog = root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  h.world.Destroy(h.Instances(dialog)[0]);  // the backdrop, from outside the stack
  h.world.Step();
  h.Events();
  // Covering and going back sends pauses and resumes across a group with a dead member, and each
  // pass has to skip it. The dead entry keeps its slot, so HelpDialog is still at index 1.
  root().Cover({"UI/GameBoard"});
  root().Back(true);
  root().UpdateCanvasOrder();
  EXPECT_EQ(h.Order(h.Instances(dialog)[1]), 120);  // the dead backdrop takes no order
  h.Events();
  root().Back(true);
  EXPECT_THAT(h.Events(), ElementsAre("HelpDialog OnUIClose", "HelpDialog OnUIDespawn",
                                      "MainBoard OnUIResumeFalse"));
  EXPECT_EQ(h.world.log().Count(engine::LogLevel::Error), 0u);
  (void)main;
}

// ---------------------------------------------------------------- re-entrant handlers

TEST_F(UIStackTest, AShowHandlerThatOverlaysAnotherDialogLeavesBothInOrder) {
  root().Cover({"UI/MainBoard"});
  h.Events();
  // The handler runs in the middle of the outer Overlay's show pass. The outer group is already
  // listed by then, so the nested one lands above it.
  Hook::hooks["HookA"] = [&](const std::string& e) {
    if (e == "show") root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  };
  auto a = root().Overlay({"UI/HookA", "UI/BuyItemDialog"}, {4});
  auto& groups = root().Pages.back()->groups;
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(*std::next(groups.begin()), a);
  // The second item of the first dialog still got its show, after the nested dialog's.
  EXPECT_THAT(
      h.Events(),
      ElementsAre("MainBoard OnUIPause False", "HookA OnUISpawned", "BuyItemDialog OnUISpawned",
                  "HookA OnUIShow : 4", "HookA OnUIPause False", "BuyItemDialog OnUIPause False",
                  "AlphaBg OnUISpawned", "HelpDialog OnUISpawned",
                  "AlphaBg OnUIShow : ", "HelpDialog OnUIShow : ", "BuyItemDialog OnUIShow : 4"));
  // Four instances lie below: 100 + 4 * 20 = 180.
  EXPECT_EQ(h.Order(h.Instances(root().Pages.back()->groups.back())[1]), 180);
}

TEST_F(UIStackTest, ACloseHandlerThatOpensAPageIsNotResumedByTheBackThatRanIt) {
  root().Cover({"UI/MainBoard"});
  root().Overlay({"UI/HookA"});
  // The page opens after the close event but before HookA is despawned, so Back continues on a
  // stack that has changed under it.
  Hook::hooks["HookA"] = [&](const std::string& e) {
    if (e == "close") root().Cover({"UI/GameBoard"});
  };
  h.Events();
  root().Back(true);
  EXPECT_THAT(h.Events(),
              ElementsAre("HookA OnUIClose", "MainBoard OnUIPause True", "GameBoard OnUISpawned",
                          "GameBoard OnUIShow : ", "HookA OnUIDespawn"));
  ASSERT_EQ(root().Pages.size(), 2u);
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
  EXPECT_FALSE(h.Instances(root().Pages.front()->groups.front())[0]->activeSelf());
}

TEST_F(UIStackTest, AResumeHandlerThatClosesItselfLeavesTheStackConsistent) {
  root().Cover({"UI/MainBoard"});
  root().Overlay({"UI/HookA"});
  root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  // Closing HelpDialog resumes HookA, whose handler then closes HookA from inside the first Back.
  // The inner call despawns the instance whose handler is still running, so the outer one must not
  // rely on that group afterwards.
  Hook::hooks["HookA"] = [&](const std::string& e) {
    if (e == "resume") root().Back(true);
  };
  h.Events();
  root().Back(true);
  EXPECT_THAT(h.Events(),
              ElementsAre("AlphaBg OnUIClose", "HelpDialog OnUIClose", "AlphaBg OnUIDespawn",
                          "HelpDialog OnUIDespawn", "HookA OnUIResumeFalse", "HookA OnUIClose",
                          "HookA OnUIDespawn", "MainBoard OnUIResumeFalse"));
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
}

TEST_F(UIStackTest, AHandlerThatClosesItsOwnGroupWhileItIsShownEndsTheRestOfTheShow) {
  root().Cover({"UI/MainBoard"});
  // Back destroys both items while HookA is being shown. HelpDialog is next in the pass, so the
  // pass must see that the group is closed before it goes on.
  Hook::hooks["HookA"] = [&](const std::string& e) {
    if (e == "show") root().Back(true);
  };
  root().Overlay({"UI/HookA", "UI/HelpDialog"});
  auto events = h.Events();
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("HelpDialog OnUIShow : ")));
  EXPECT_EQ(root().Pages.back()->groups.size(), 1u);
  EXPECT_EQ(h.world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(UIStackTest, ADialogClosesItsOwnGroupOnceWhateverOpenedMeanwhile) {
  root().Cover({"UI/MainBoard"});
  auto shop = root().Overlay({"UI/AlphaBg", "UI/HookB"});
  // The panel is a child of the dialog's instance, not a group member itself, so GroupOf has to
  // find the group through its parents.
  engine::Object* panel = h.world.CreateObject("Panel", h.Instances(shop)[1]);
  // What a slide-out close does: remember the group at the start, close it when done.
  QUI::UIGroupPtr own = QUI::UIStack::GroupOf(*panel);
  EXPECT_EQ(own, shop);
  auto tip = root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});  // opened during the slide
  // The tip is on top now, and a plain Back would close it instead of the shop. Going through the
  // panel's group closes the right one.
  QUI::UIStack::CloseGroupOf(*panel);
  own->BackThis();  // a second tap on close
  EXPECT_FALSE(QUI::UIStack::GroupOf(*h.Instances(tip)[0]) == own);
  auto& groups = root().Pages.back()->groups;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.back(), tip);
  EXPECT_EQ(QUI::UIStack::GroupOf(*h.Instances(tip)[1]), tip);
  // The root's own object lies above every group and so belongs to none.
  EXPECT_EQ(QUI::UIStack::GroupOf(h.root->object()), nullptr);
}

TEST_F(UIStackTest, SpawnByNameTakesFromThePoolWithoutTouchingTheStack) {
  engine::Object* layer = root().Spawn("UI/MainBoard");
  ASSERT_TRUE(layer);
  EXPECT_TRUE(root().InUse(layer));
  EXPECT_TRUE(root().Pages.empty());
  // Spawned but not shown: OnUIShow comes from the stack, so a caller who spawns by name has to do
  // any showing itself.
  EXPECT_THAT(h.Events(), ElementsAre("MainBoard OnUISpawned"));
  EXPECT_EQ(root().Spawn("UI/Nothing"), nullptr);
  EXPECT_TRUE(h.world.log().Contains(engine::LogLevel::Error, "\"UI/Nothing\""));
}

// ---------------------------------------------------------------- the timer's question

TEST_F(UIStackTest, WaitDialogRunsOnceTheOverlaidDialogCloses) {
  // From here on the timer's static question is answered by this stack.
  h.root->AnswerDialogProbe();
  root().Cover({"UI/MainBoard"});
  root().Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  EXPECT_TRUE(UI::Timer::IsDialogShow());
  int ran = 0;
  UI::Timer::WaitDialog([&] { ++ran; });
  // The callback has to stay pending for 180 frames while the dialog is open; after it closes, 60
  // frames are enough for the callback to run.
  h.world.Steps(180);
  EXPECT_EQ(ran, 0);
  root().Back(true);
  EXPECT_FALSE(UI::Timer::IsDialogShow());
  h.world.Steps(60);
  EXPECT_EQ(ran, 1);
  // The probe is static and would outlive the harness, so it is emptied before the stack it asks
  // is gone.
  UI::Timer::SetDialogProbe({});
}

// ---------------------------------------------------------------- the developer stack scene

TEST_F(UIStackTest, MainThenCoverThenBackToMainLogsTheCloseAndTheResume) {
  auto main = root().Cover(
      {"UI/TopPanel", "UI/MainBoard"}, false,
      {std::string("this is args"), 12, 45.0f, static_cast<engine::Component*>(h.root)});
  EXPECT_THAT(h.Events(), ElementsAre("TopPanel OnUISpawned", "MainBoard OnUISpawned",
                                      "TopPanel OnUIShow : this is args1245MainMenu",
                                      "MainBoard OnUIShow : this is args1245MainMenu"));
  // TopPanel is still in use on the covered page, so this page gets a second instance of it, and
  // the events below tell the two apart only by order.
  root().Cover({"UI/TopPanel", "UI/OtherBoard"});
  h.Events();
  root().BackTo(main, true);
  EXPECT_THAT(h.Events(), ElementsAre("TopPanel OnUIClose", "OtherBoard OnUIClose",
                                      "TopPanel OnUIDespawn", "OtherBoard OnUIDespawn",
                                      "TopPanel OnUIResumeTrue", "MainBoard OnUIResumeTrue"));
  EXPECT_EQ(root().Pages.back()->groups.back(), main);
}

}  // namespace
}  // namespace uitest
