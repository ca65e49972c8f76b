// Pay orders against the loopback service: the order list (and the offline list that needs
// no service), creating an order and the payment object it makes, and the pay results.
#include <gtest/gtest.h>

#include "backend/gamecenter/QGamePayOrder.h"
#include "tests/backend/support/GameCenterFixture.h"

namespace backend::testing {
namespace {

using namespace QPlugin::Data::Json;
using QPlugin::QGameCenter::QGamePayOrder;

// One order in the form the service lists it. The online list, the offline list and FromJson all
// read this text, so a change here touches the expected strings of several tests.
const char* kOrder =
    R"({"id":3,"name":"Coins","payload":[{"id":101,"n":500}],"info":{"name":"500 coins"},)"
    R"("usPrice":0.99,"cnPrice":6,"order":2,"googlePlayID":"coins_500"})";

class PayOrderTest : public GameCenterTest {
 protected:
  // The base SetUp has to run first, since world is used right after it. Reachability is set
  // before Init, so Init already sees it; the calls to the loopback service go through regardless.
  void SetUp() override {
    GameCenterTest::SetUp();
    world->application().internetReachability = engine::NetworkReachability::NotReachable;
    Init();
    QGameCenter::SetAccount("device-1", "none");
  }
  // The payment function of the device: records what it was given and pays at once.
  QPlugin::QGameCenter::NativePayFunc Pay() {
    // Calls back before it returns, so whatever StartPay does with the answer happens inside the
    // call to the payment function.
    return [this](const JObjectPtr& order, QPlugin::QGameCenter::NativePayCallback cb) {
      paid.push_back(order->ToString());
      cb(JObject::Parse(R"({"paid":true})"));
    };
  }
  // The payment objects handed to Pay, as text and in order. Its size also shows whether a payment
  // was started at all.
  std::vector<std::string> paid;
};

TEST_F(PayOrderTest, TheOrderListComesFromTheServiceWithTheIdentity) {
  server.Script("/api/order/getlist", Answer::Payload(std::string("[") + kOrder + "]"));
  // Empty until the callback runs, which keeps "not called yet" apart from "called with an empty
  // list".
  std::optional<std::vector<QGamePayOrder>> list;
  QGamePayOrder::GetOrderList([&](std::vector<QGamePayOrder> l) { list = std::move(l); });
  ASSERT_TRUE(StepUntil([&] { return list.has_value(); }));
  ASSERT_EQ(list->size(), 1u);
  const QGamePayOrder& o = list->front();
  EXPECT_EQ(o.ID, 3);
  // Read from googlePlayID, and written back by ToJson as storeID.
  EXPECT_EQ(o.StoreID, "coins_500");
  EXPECT_FLOAT_EQ(o.UsPrice, 0.99f);
  EXPECT_EQ(o.OrderIndex, 2);
  EXPECT_FALSE(o.isOffine);
  EXPECT_EQ(server.CallsTo("/api/order/getlist")[0].P()->ToString(),
            R"({"appId":"app-1","pkgType":"gp","udid":"device-1","uid":"device-1"})");
  // The outgoing form is not the incoming one: payload, info and order are left out, uid is added,
  // and cnPrice arrives as 6 but is written as 6.0.
  EXPECT_EQ(
      o.ToJson()->ToString(),
      R"({"id":3,"name":"Coins","storeID":"coins_500","uid":"device-1","usPrice":0.99,"cnPrice":6.0})");
}

TEST_F(PayOrderTest, FailuresAndOtherPayloadsGiveAnEmptyListAndBadElementsNoCall) {
  // An HTTP failure, an error from the service and a payload that is an object instead of an array
  // end alike: the callback runs with an empty list, so a caller cannot tell them from a shop
  // without orders.
  for (Answer a : {Answer::Raw("", 500), Answer::ServiceError("closed"), Answer::Payload("{}")}) {
    server.Script("/api/order/getlist", a);
    std::optional<std::vector<QGamePayOrder>> list;
    QGamePayOrder::GetOrderList([&](std::vector<QGamePayOrder> l) { list = std::move(l); });
    ASSERT_TRUE(StepUntil([&] { return list.has_value(); }));
    EXPECT_TRUE(list->empty());
  }
  // The reply is an array, but its element lacks members an order needs. The failure is logged and
  // the callback is not run, so a caller waiting for the list gets no signal.
  server.Script("/api/order/getlist", Answer::Payload(R"([{"id":1}])"));
  int calls = 0;
  QGamePayOrder::GetOrderList([&](std::vector<QGamePayOrder>) { ++calls; });
  ASSERT_TRUE(StepUntil([&] {
    return world->log().Contains(engine::LogLevel::Error, "[QGameCenter] Order.GetList");
  }));
  EXPECT_EQ(calls, 0);
}

TEST_F(PayOrderTest, AnOfflineListNeedsNoServiceAndPaysDirectly) {
  int calls = 0;
  QGamePayOrder::GetOrderList(
      [&](std::vector<QGamePayOrder> l) { calls += 1 + static_cast<int>(l.size()); }, "[]");
  EXPECT_EQ(calls, 1);  // at once, and empty
  std::vector<QGamePayOrder> list;
  // The list is assigned before GetOrderList returns, which is why no frame is stepped before it
  // is read.
  QGamePayOrder::GetOrderList([&](std::vector<QGamePayOrder> l) { list = std::move(l); },
                              std::string("[") + kOrder + "]");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].isOffine);
  JObjectPtr answer;
  // An offline order goes straight to the payment function with its own prices. The count and desc
  // are added and productType becomes type, while payType is not passed on and there is no
  // orderId.
  list[0].StartPay(2, JObject::Parse(R"({"desc":"500 coins","productType":1,"payType":"card"})"),
                   Pay(), [&](const JObjectPtr& a) { answer = a; });
  ASSERT_TRUE(answer);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(
      paid[0],
      R"({"id":3,"name":"Coins","storeID":"coins_500","uid":"device-1","usPrice":0.99,"cnPrice":6.0,)"
      R"("count":2,"desc":"500 coins","type":1})");
  // Gives a request that was queued by mistake the frames it needs to reach the server.
  world->Steps(5);
  EXPECT_TRUE(server.Calls().empty());
  // With an offline list a malformed element throws to the caller, unlike the online list, where
  // it is logged.
  EXPECT_THROW(QGamePayOrder::GetOrderList({}, R"([{"id":"x"}])"), JsonException);
}

TEST_F(PayOrderTest, AnOnlinePaymentTakesItsPricesFromTheCreatedOrder) {
  // An order read this way counts as online, so StartPay asks the service first. Its own prices
  // are 0.99 and 6, which makes the prices of the reply below recognisable.
  QGamePayOrder order = QGamePayOrder::FromJson(JObject::Parse(kOrder));
  server.Script("/api/order/createorder",
                Answer::Payload(R"({"usPrice":1.5,"cnPrice":10,"orderId":"o-9"})"));
  JObjectPtr answer;
  order.StartPay(1, JObject::Parse(R"({"payType":"card"})"), Pay(),
                 [&](const JObjectPtr& a) { answer = a; });
  ASSERT_TRUE(StepUntil([&] { return answer != nullptr; }));
  // The identity comes first, then the order's id, the count and the payType taken from the
  // parameters.
  EXPECT_EQ(
      server.CallsTo("/api/order/createorder")[0].P()->ToString(),
      R"({"appId":"app-1","pkgType":"gp","udid":"device-1","uid":"device-1","id":3,"count":1,"payType":"card"})");
  ASSERT_EQ(paid.size(), 1u);
  // The reply's prices replace the order's, and its orderId is added. As the parameters hold only
  // payType, desc, type and ext get their defaults of "", 0 and {}.
  EXPECT_EQ(
      paid[0],
      R"({"id":3,"name":"Coins","storeID":"coins_500","uid":"device-1","usPrice":1.5,"cnPrice":10.0,)"
      R"("orderId":"o-9","count":1,"desc":"","type":0,"ext":{}})");

  // No order created: no payment. An order without its id: a logged failure reported as none.
  int calls = 0;
  server.Script("/api/order/createorder", Answer::ServiceError("sold out"));
  // Null parameters are accepted. A payment answer would add 100, so the value 1 shows one call
  // without an answer.
  order.StartPay(1, nullptr, Pay(), [&](const JObjectPtr& a) { calls += a ? 100 : 1; });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  server.Script("/api/order/createorder", Answer::Payload(R"({"usPrice":1,"cnPrice":1})"));
  // Adds 10 instead of 1, so the sum tells the two cases apart: 1 + 10 = 11 means that each
  // reported "none" exactly once.
  order.StartPay(1, nullptr, Pay(), [&](const JObjectPtr& a) { calls += a ? 100 : 10; });
  ASSERT_TRUE(StepUntil([&] { return world->log().Contains("[QGameCenter] Order.CreateOrder"); }));
  EXPECT_EQ(calls, 11);
  // Still the payment from the first part; neither failed order reached the payment function.
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(PayOrderTest, PayResultsRepeatEachPayloadByItsCount) {
  server.Script(
      "/api/order/getpayresult",
      Answer::Payload(R"([{"payload":["A","B"],"count":2},{"payload":["C"],"count":0}])"));
  JArrayPtr goods;
  QGamePayOrder::GetPayResult([&](const JArrayPtr& g) { goods = g; });
  ASSERT_TRUE(StepUntil([&] { return goods != nullptr; }));
  // The payload is repeated as a whole, so a count of 2 gives A, B, A, B and not A, A, B, B. A
  // count of 0 adds nothing, so C is missing.
  EXPECT_EQ(goods->ToString(), R"(["A","B","A","B"])");

  int nones = 0;
  for (Answer a : {Answer::Payload("{}"), Answer::Closed(), Answer::EmptyObject()}) {
    // The scripted answer was used up by the first call, so the default now answers. An object
    // payload, a closed connection and an empty reply all hand the callback a null array.
    server.SetDefault(a);
    QGamePayOrder::GetPayResult([&](const JArrayPtr& g) { nones += g ? 100 : 1; });
    // Read after the call has been made, so the wait relies on the callback coming in a later
    // frame.
    int before = nones;
    ASSERT_TRUE(StepUntil([&] { return nones > before; }));
  }
  EXPECT_EQ(nones, 3);

  // The limit has to be checked before the payload is repeated. The reply is then logged and the
  // callback is not run, so nones stays at 3.
  server.SetDefault(Answer::Payload(R"([{"payload":["A"],"count":2000000000}])"));
  QGamePayOrder::GetPayResult([&](const JArrayPtr&) { ++nones; });
  ASSERT_TRUE(StepUntil([&] { return world->log().Contains("more than"); }));
  EXPECT_EQ(nones, 3);  // a count that large is a malformed reply, not two billion goods
}

}  // namespace
}  // namespace backend::testing
