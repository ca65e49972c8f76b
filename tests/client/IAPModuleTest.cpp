// The purchase module on the desktop device: products from the game centre's list (sorted,
// their types told to the device) or from the build's offline list (no request), purchases
// answered at once, twice, late, cancelled or failed, restore, and the shown prices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backend/gamecenter/QGameCenter.h"
#include "client/IAPModule.h"
#include "client/NativeModule.h"
#include "foundation/localization/Localization.h"
#include "tests/backend/support/GameCenterServer.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/client/ClientFixture.h"

namespace {

namespace fs = std::filesystem;
using backend::testing::Answer;
using backend::testing::StepUntil;
using GameClient::DesktopDevice;
using GameClient::IAPModule;
using GameClient::IAPProduct;
using QPlugin::Data::Json::JArrayPtr;
using QPlugin::Data::Json::JObject;
using QPlugin::Localization::LanguageEnum;
using QPlugin::Localization::Localization;
using QPlugin::QGameCenter::QGameCenter;

// One entry of the order list as JSON. `index` becomes the product's OrderIndex, and the goods
// amount is ten times the id, so a test can tell whose goods were paid: order 3 carries
// {"id":101,"n":30}.
std::string Order(int id, int index, const char* store, int type) {
  return R"({"id":)" + std::to_string(id) + R"(,"name":"P)" + std::to_string(id) +
         R"(","payload":[{"id":101,"n":)" + std::to_string(id * 10) + R"(}],"info":{"desc":"d)" +
         std::to_string(id) + R"(","type":)" + std::to_string(type) +
         R"(},"usPrice":0.99,"cnPrice":6,"order":)" + std::to_string(index) +
         R"(,"googlePlayID":")" + store + R"("})";
}

class IAPTest : public clienttest::ClientFixture {
 protected:
  explicit IAPTest(engine::testing::Options options = {})
      : clienttest::ClientFixture(std::move(options)) {
    // The game centre is set up through static calls, so its state is cleared before and after
    // each test. The address and the scripts must be in place before a host starts, since the
    // product list is fetched during startup.
    QGameCenter::ResetProcessState();
    QGameCenter::SetBaseURL(server.Origin());
    server.Script("/api/order/getlist",
                  Answer::Payload("[" + Order(1, 2, "coins_a", 0) + "," + Order(2, 1, "noads", 1) +
                                  "," + Order(3, 2, "coins_b", 0) + "]"));
    server.Script("/api/order/getpayresult",
                  Answer::Payload(R"([{"payload":[{"id":7}],"count":2}])"));
  }
  // The language is process-wide too. Without this reset, the price test's switch to zh would
  // carry over into later tests.
  ~IAPTest() override {
    Localization::SetLanguage(LanguageEnum::en);
    QGameCenter::ResetProcessState();
  }
  // Being inited and having products are separate steps, so both are awaited; 3 is the number of
  // orders scripted in the constructor. The checks are EXPECT because gtest's ASSERT macros can't
  // be used in a function that returns a value.
  IAPModule& Start() {
    StartHost();
    EXPECT_TRUE(StepUntil(world, [] { return GameClient::Client::IsInited(); }));
    IAPModule* iap = IAPModule::Current();
    EXPECT_TRUE(StepUntil(world, [&] { return iap->Products.size() == 3; }));
    return *iap;
  }
  // Buys `id` and steps until the purchase is answered (or the cap); `calls` counts answers.
  JArrayPtr Buy(IAPModule& iap, int id, bool isOnline, int& calls) {
    // Stays null both when the answer carries no goods and when no answer comes, so callers must
    // check `calls` as well. `calls` has to be 0 on entry, or the wait below ends at once.
    JArrayPtr got;
    iap.Products.at(id)->Consumable(
        [&](const JArrayPtr& goods) {
          got = goods;
          ++calls;
        },
        isOnline);
    StepUntil(
        world, [&] { return calls > 0; }, 600);
    world.Steps(30);  // a second answer would arrive meanwhile
    return got;
  }
  backend::testing::GameCenterServer server;
};

TEST_F(IAPTest, ProductsComeSortedAndTheirTypesReachTheDevice) {
  IAPModule& iap = Start();
  const auto list = iap.GetProductList();
  ASSERT_EQ(list.size(), 3u);
  // Order 2 has index 1 and comes first. Orders 1 and 3 share index 2, so only their index is
  // checked and not which of them leads.
  EXPECT_EQ(list[0]->ID, 2);  // OrderIndex 1, then both of OrderIndex 2
  EXPECT_EQ(list[1]->OrderIndex, 2);
  EXPECT_EQ(list[2]->OrderIndex, 2);
  EXPECT_EQ(list[0]->Type, GameClient::IAPProductType::NonConsumable);
  EXPECT_EQ(list[0]->Desc, "d2");
  EXPECT_EQ(list[0]->OtherInfo->ToString(), R"({"productType":1,"desc":"d2","payType":"test"})");
  // The device is told the types in a call of its own, which may come after the products are
  // listed. Its argument maps store ids to types, so "noads" is 1 and the two coin packs are 0.
  ASSERT_TRUE(StepUntil(world, [&] { return LastCall("updatePrice") != nullptr; }));
  EXPECT_EQ(LastCall("updatePrice")->args.at(0), R"({"coins_a":0,"noads":1,"coins_b":0})");
}

TEST_F(IAPTest, APurchaseAnsweredTwiceReachesItsCallerOnceAndFailuresGiveNone) {
  IAPModule& iap = Start();
  // `goods` is the expected answer as text. The Twice row, bought with isOnline true, gives an
  // empty list. The offline row repeats the pay result's payload `count` times: {"id":7} with
  // count 2 becomes two entries. A cancelled or failed purchase gives a null pointer.
  struct Case {
    DesktopDevice::PurchaseAnswer answer;
    bool succeed;
    bool isOnline;
    std::string goods;  // "null": none
  } cases[] = {
      {DesktopDevice::PurchaseAnswer::Twice, true, true, "[]"},
      {DesktopDevice::PurchaseAnswer::Now, true, false, R"([{"id":7},{"id":7}])"},
      {DesktopDevice::PurchaseAnswer::Cancel, true, true, "null"},
      {DesktopDevice::PurchaseAnswer::Now, false, true, "null"},
  };
  for (const Case& c : cases) {
    // Scripted again for each row, so that no row depends on what the rows before it used up.
    server.Script("/api/order/createorder",
                  Answer::Payload(R"({"usPrice":0.99,"cnPrice":6,"orderId":"o-1"})"));
    server.Script("/api/order/getlist", Answer::Payload("[" + Order(1, 2, "coins_a", 0) + "]"));
    server.Script("/api/order/getpayresult",
                  Answer::Payload(R"([{"payload":[{"id":7}],"count":2}])"));
    device.purchaseAnswer = c.answer;
    device.purchasesSucceed = c.succeed;
    int calls = 0;
    const JArrayPtr goods = Buy(iap, 1, c.isOnline, calls);
    EXPECT_EQ(calls, 1) << c.goods;
    // Null and an empty list mean different things here: null is no purchase, "[]" is a successful
    // one that hands over nothing.
    EXPECT_EQ(goods ? goods->ToString() : "null", c.goods);
  }
  // The payment went to the device's "order" with the created order.
  ASSERT_NE(LastCall("order"), nullptr);
  EXPECT_NE(LastCall("order")->args.at(0).find(R"("orderId":"o-1")"), std::string::npos);
}

TEST_F(IAPTest, ALateAnswerAfterTheHostIsGoneIsDroppedSafely) {
  IAPModule& iap = Start();
  server.Script("/api/order/createorder",
                Answer::Payload(R"({"usPrice":0.99,"cnPrice":6,"orderId":"o-2"})"));
  device.purchaseAnswer = DesktopDevice::PurchaseAnswer::Late;
  device.purchaseLateSeconds = 1;
  int calls = 0;
  iap.Products.at(3)->Consumable([&](const JArrayPtr&) { ++calls; }, true);
  // The order must have reached the device before the host is destroyed. Otherwise no answer would
  // be on its way and the test would prove nothing.
  ASSERT_TRUE(StepUntil(world, [&] { return LastCall("order") != nullptr; }));
  GameClient::Client::Ins()->Destroy();
  world.Steps(120);  // two seconds: the answer comes and finds no host
  EXPECT_EQ(calls, 0);
}

TEST_F(IAPTest, RestoreOfAConsumableSaysSoWithoutAskingTheDevice) {
  IAPModule& iap = Start();
  // Starts as a real, empty list, so that finding nullptr later proves the callback passed null.
  JArrayPtr got = std::make_shared<QPlugin::Data::Json::JArray>();
  int calls = 0;
  iap.Products.at(1)->Restore([&](const JArrayPtr& g) {
    got = g;
    ++calls;
  });
  // Answered inside the call: no frame has been stepped since Restore.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(world.log().Contains("This Product is Consumable, can not restore!"));
  EXPECT_EQ(LastCall("restore"), nullptr);
  // Order 2 is the non-consumable one, so this restore does go to the device and is answered some
  // frames later. It pays the order's own goods, 2 * 10 = 20.
  iap.Products.at(2)->Restore([&](const JArrayPtr& g) {
    got = g;
    ++calls;
  });
  ASSERT_TRUE(StepUntil(world, [&] { return calls == 2; }));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->ToString(), R"([{"id":101,"n":20}])");
  ASSERT_NE(LastCall("restore"), nullptr);
  int none = 0;
  // Counts 1 for a null answer and 10 for one with goods, so a total of 1 means exactly one
  // answer, without goods. A product with no data behind it still answers its caller.
  IAPProduct().Restore([&](const JArrayPtr& g) { none += g ? 10 : 1; });
  EXPECT_EQ(none, 1);
}

TEST_F(IAPTest, PricesFollowTheLanguageUnlessTheDeviceNamesOne) {
  IAPModule& iap = Start();
  EXPECT_EQ(iap.Products.at(1)->LocalPrice(), "$0.99");
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(iap.Products.at(1)->LocalPrice(), "￥6");
  device.SendEvent("IAP.Update", R"({"coins_a":"HK$7.80"})");
  device.SendEvent("IAP.Update", R"({"noads":"HK$15.00"})");  // merged with the first
  // Waiting for the second event's price means the first event has been handled too. The next
  // check then shows that the second didn't wipe out the first's price.
  ASSERT_TRUE(StepUntil(world, [&] { return iap.Products.at(2)->LocalPrice() == "HK$15.00"; }));
  EXPECT_EQ(iap.Products.at(1)->LocalPrice(), "HK$7.80");
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_EQ(iap.Products.at(1)->LocalPrice(), "HK$7.80");
  // The device never named a price for coins_b, so this product still follows the language.
  EXPECT_EQ(iap.Products.at(3)->LocalPrice(), "$0.99");
}

// An answer is turned down only for an id or orderId that differs from the payment's, whether it
// stands at the top level or inside "Info". Leaving them out is no mismatch: {"id":3} alone
// matches, as does an answer naming neither.
TEST(IAPAnswers, AnAnswerNamingAnotherOrderIsNotThePurchases) {
  const auto payment = JObject::Parse(R"({"id":3,"orderId":"o-9"})");
  const struct {
    const char* answer;
    bool ours;
  } cases[] = {
      {R"({"Status":true})", true},
      {R"({"Status":true,"Info":{"id":3,"orderId":"o-9"}})", true},
      {R"({"Status":true,"Info":{"id":4}})", false},
      {R"({"orderId":"o-8"})", false},
      {R"({"id":3})", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IAPProduct::AnswersPayment(JObject::Parse(c.answer), payment), c.ours) << c.answer;
}

// A resources folder holding only the build's offline order list.
std::string OfflineResources() {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir =
      fs::temp_directory_path() / ("tristack-offline-iap-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // its folder is handed on.
  std::ofstream(dir / "OfflineIAP.txt")
      << "[" << Order(1, 2, "coins_a", 0) << "," << Order(2, 1, "noads", 1) << ","
      << Order(3, 3, "coins_b", 0) << "]";
  return dir.string();
}

class OfflineIAPTest : public IAPTest {
 protected:
  // The folder is written while the base's argument is evaluated, so the list is there before the
  // world and the host exist.
  OfflineIAPTest() : IAPTest({.resourcesDir = OfflineResources()}) {}
  // Runs before the base destructors, while `world` can still tell which folder to delete.
  ~OfflineIAPTest() override { fs::remove_all(world.options().resourcesDir); }
};

TEST_F(OfflineIAPTest, AnOfflineListMakesNoRequestAndPaysTheOrdersOwnGoods) {
  IAPModule& iap = Start();
  int calls = 0;
  // The same isOnline value as in the row that got the server's {"id":7} twice. Here the goods
  // come from order 3 itself, though a pay result is scripted as well.
  const JArrayPtr goods = Buy(iap, 3, false, calls);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->ToString(), R"([{"id":101,"n":30}])");
  EXPECT_TRUE(server.CallsTo("/api/order/getlist").empty());
  EXPECT_TRUE(server.CallsTo("/api/order/createorder").empty());
}

}  // namespace
