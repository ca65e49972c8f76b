// One product the player can buy, made from a game-centre pay order: its texts, type, goods
// and prices, the purchase of one unit (an order created at the game centre for online
// products, then the Android side's payment) and the restore of a bought one. Every outcome
// reaches the caller once, as the goods granted (possibly empty) or none on any failure.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/gamecenter/QGamePayOrder.h"
#include "engine/json/JArray.h"
#include "engine/json/JObject.h"

namespace GameClient {

enum class IAPProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
 public:
  using JArrayPtr = QPlugin::Data::Json::JArrayPtr;
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;
  using GoodsCallback = std::function<void(const JArrayPtr& goods)>;

  IAPProduct() = default;
  explicit IAPProduct(const QPlugin::QGameCenter::QGamePayOrder& order);

  int ID = 0;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  JArrayPtr Goods = std::make_shared<QPlugin::Data::Json::JArray>();
  float CNPrice = 0;
  float USPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  bool IsAvailable = false;
  std::optional<QPlugin::QGameCenter::QGamePayOrder> PayOrder;
  // {"productType", "desc", "payType"} for the payment.
  JObjectPtr OtherInfo = std::make_shared<QPlugin::Data::Json::JObject>();

  // Buys one unit. `isOnline`: the caller asks the game centre for the goods itself, so a
  // paid online order reports an empty array. `callback` may be null.
  void Consumable(GoodsCallback callback, bool isOnline);
  // Restores a bought non-consumable product through the Android side.
  void Restore(GoodsCallback callback);
  // "$" and the dollar price, "￥" and the yuan price in Chinese, unless the configuration's
  // "IAPPrice" names a price for the store id.
  std::string LocalPrice() const;

  // Whether a payment's answer speaks of `payment` (the object sent to the Android side): an
  // answer naming another order id is not this purchase's.
  static bool AnswersPayment(const JObjectPtr& answer, const JObjectPtr& payment);
};

using IAPProductPtr = std::shared_ptr<IAPProduct>;

}  // namespace GameClient
