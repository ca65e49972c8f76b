#include "client/IAPProduct.h"

#include <charconv>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/IAPModule.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "foundation/localization/Localization.h"

namespace GameClient {
namespace {

using QPlugin::Data::Json::JArray;
using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JTokenPtr;
using QPlugin::QGameCenter::QGamePayOrder;

std::string FloatText(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

NativeModule* Native() {
  Client* host = Client::Ins();
  return host ? host->Native : nullptr;
}

// The caller's callback, called at most once whatever answers twice.
IAPProduct::GoodsCallback Once(IAPProduct::GoodsCallback cb) {
  auto pending = std::make_shared<IAPProduct::GoodsCallback>(std::move(cb));
  return [pending](const IAPProduct::JArrayPtr& goods) {
    IAPProduct::GoodsCallback call = std::move(*pending);
    *pending = nullptr;
    if (call) call(goods);
  };
}

}  // namespace

IAPProduct::IAPProduct(const QGamePayOrder& order) : PayOrder(order) {
  ID = order.ID;
  const JObjectPtr info = order.Info ? order.Info : std::make_shared<JObject>();
  Name = info->At("name")->OptString();
  Desc = info->At("desc")->OptString();
  ImgName = info->At("img")->OptString();
  Type = static_cast<IAPProductType>(info->At("type")->OptInt(0));
  if (order.Payload) Goods = order.Payload;
  CNPrice = order.CnPrice;
  USPrice = order.UsPrice;
  OrderIndex = order.OrderIndex;
  StoreID = order.StoreID;
  OtherInfo->Set("productType", static_cast<int>(Type));
  OtherInfo->Set("desc", Desc);
  Client* host = Client::Ins();
  OtherInfo->Set("payType", host && host->Config ? host->Config->TypeName : std::string());
}

bool IAPProduct::AnswersPayment(const JObjectPtr& answer, const JObjectPtr& payment) {
  if (!answer || !payment) return false;
  // The order the answer names, at its top or in the payment it echoes.
  for (const JTokenPtr& where : {JTokenPtr(answer), answer->At("Info")}) {
    if (!where->IsObject()) continue;
    const JTokenPtr id = where->At("id");
    if (id->IsNumber() && id->OptInt(-1) != payment->At("id")->OptInt(-2)) return false;
    const JTokenPtr orderId = where->At("orderId");
    if (orderId->IsString() && payment->At("orderId")->IsString() &&
        orderId->AsString() != payment->At("orderId")->AsString())
      return false;
  }
  return true;
}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) {
  GoodsCallback done = Once(std::move(callback));
  if (!PayOrder) {
    done(nullptr);
    return;
  }
  // The product may be dropped from the list (a reload) while its payment runs: the
  // answers keep what they need.
  const bool offline = PayOrder->isOffine;
  JArrayPtr goods = Goods;
  auto payFunc = [](const JObjectPtr& payment, QPlugin::QGameCenter::NativePayCallback cb) {
    NativeModule* native = Native();
    if (!native) {
      cb(nullptr);
      return;
    }
    native->Order(payment, [payment, cb](const JObjectPtr& answer) {
      if (answer && !AnswersPayment(answer, payment)) {
        engine::LogWarning("[IAPModule] a payment answer for another order was ignored");
        cb(nullptr);
        return;
      }
      cb(answer);
    });
  };
  PayOrder->StartPay(1, OtherInfo, payFunc,
                     [done, offline, goods, isOnline](const JObjectPtr& answer) {
                       if (!answer) {
                         done(nullptr);
                       } else if (offline) {
                         done(goods);
                       } else if (isOnline) {
                         done(std::make_shared<JArray>());
                       } else {
                         QGamePayOrder::GetPayResult([done](const JArrayPtr& results) {
                           if (!results) {
                             done(nullptr);
                             return;
                           }
                           IAPModule* module = IAPModule::Current();
                           if (!module) {
                             done(results);
                             return;
                           }
                           module->UpdateProducts([done, results] { done(results); });
                         });
                       }
                     });
}

void IAPProduct::Restore(GoodsCallback callback) {
  GoodsCallback done = Once(std::move(callback));
  if (!PayOrder) {
    done(nullptr);
    return;
  }
  if (Type == IAPProductType::Consumable) {
    engine::LogDebug("This Product is Consumable, can not restore!");
    done(nullptr);
    return;
  }
  NativeModule* native = Native();
  if (!native) {
    done(nullptr);
    return;
  }
  JArrayPtr goods = Goods;
  native->Restore(PayOrder->ToJson(),
                  [done, goods](const JObjectPtr& answer) { done(answer ? goods : nullptr); });
}

std::string IAPProduct::LocalPrice() const {
  const bool chinese =
      QPlugin::Localization::Localization::Language() == QPlugin::Localization::LanguageEnum::zh;
  const std::string def = chinese ? "￥" + FloatText(CNPrice) : "$" + FloatText(USPrice);
  Client* host = Client::Ins();
  if (!host || !host->Config) return def;
  const JTokenPtr prices = (*host->Config)["IAPPrice"];
  if (!prices || !prices->IsValid()) return def;
  const JTokenPtr price = prices->At(StoreID);
  if (!price->IsValid()) return def;
  return price->OptString(def);
}

}  // namespace GameClient
