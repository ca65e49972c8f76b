// One purchasable order of the game-centre service, and the three service calls around a
// purchase: the order list, creating an order and handing it to the payment, and the pay
// results (the goods of paid orders). A build may carry the order list as text instead
// (offline orders), which skip the service and go straight to the payment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace QPlugin::QGameCenter {

// The payment's answer, or none when the payment failed or was cancelled.
using NativePayCallback = std::function<void(const Data::Json::JObjectPtr& answer)>;
// Starts the device's payment of the payment object.
using NativePayFunc =
    std::function<void(const Data::Json::JObjectPtr& order, NativePayCallback cb)>;

class QGamePayOrder {
 public:
  int ID = 0;
  std::string Name;
  Data::Json::JArrayPtr Payload;
  Data::Json::JObjectPtr Info;
  float UsPrice = 0;
  float CnPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  bool isOffine = false;

  // Every member but "googlePlayID" is required: one missing or of another kind fails with
  // the JSON model's type failure.
  static QGamePayOrder FromJson(const Data::Json::JTokenPtr& json);

  // `cb` gets the list (never none; empty after any failure). With `offineIAP` text the
  // list is read from it, at once, and no request is made.
  static void GetOrderList(std::function<void(std::vector<QGamePayOrder>)> cb,
                           const std::optional<std::string>& offineIAP = std::nullopt);
  // `otherInfo` gives "desc", "productType" and "payType". `cb` gets the payment's answer, or
  // none (also when the service created no order).
  void StartPay(int count, const Data::Json::JObjectPtr& otherInfo, NativePayFunc nativePayFunc,
                NativePayCallback cb) const;
  // `cb` gets the goods of the paid orders, or none.
  static void GetPayResult(std::function<void(const Data::Json::JArrayPtr&)> cb);

  Data::Json::JObjectPtr ToJson() const;

  // More goods than this in one pay result is a malformed reply, not a purchase.
  static constexpr int MAX_GOODS = 100000;
};

}  // namespace QPlugin::QGameCenter
