#include "backend/gamecenter/QGamePayOrder.h"

#include "backend/gamecenter/QGameCenter.h"
#include "engine/base/Log.h"

namespace QPlugin::QGameCenter {

using namespace Data::Json;

namespace {

// "appId", "pkgType", "udid" of the application values and "uid" of the account.
JObjectPtr Identity() {
  const auto& app = QGameCenter::AppConfig();
  auto p = MakeToken<JObject>();
  p->Set("appId", app ? app->AppID() : std::string());
  p->Set("pkgType", app ? app->PkgType() : std::string());
  p->Set("udid", app ? app->UDID() : std::string());
  p->Set("uid", QGameCenter::CurUid());
  return p;
}

JObjectPtr OrEmpty(const JObjectPtr& o) {
  return o ? o : MakeToken<JObject>();
}

}  // namespace

QGamePayOrder QGamePayOrder::FromJson(const JTokenPtr& json) {
  QGamePayOrder o;
  o.ID = json->At("id")->AsInt();
  o.Name = json->At("name")->AsString();
  o.Payload = json->At("payload")->AsArray();
  o.Info = json->At("info")->AsObject();
  o.UsPrice = json->At("usPrice")->AsFloat();
  o.CnPrice = json->At("cnPrice")->AsFloat();
  o.OrderIndex = json->At("order")->AsInt();
  o.StoreID = json->At("googlePlayID")->OptString();
  return o;
}

void QGamePayOrder::GetOrderList(std::function<void(std::vector<QGamePayOrder>)> cb,
                                 const std::optional<std::string>& offineIAP) {
  if (offineIAP && !offineIAP->empty()) {
    std::vector<QGamePayOrder> list;
    JArrayPtr elements = JArray::OptParse(*offineIAP);
    for (const JTokenPtr& element : *elements) {
      list.push_back(FromJson(element));
      list.back().isOffine = true;
    }
    if (cb) cb(std::move(list));
    return;
  }
  QGameCenter::RequestAPI("Order.GetList", Identity(),
                          [cb = std::move(cb)](const auto&, const auto&, const JTokenPtr& ret) {
                            std::vector<QGamePayOrder> list;
                            if (ret) {
                              JArrayPtr elements = ret->OptArray(MakeToken<JArray>());
                              for (const JTokenPtr& element : *elements)
                                list.push_back(FromJson(element));
                            }
                            if (cb) cb(std::move(list));
                          });
}

void QGamePayOrder::StartPay(int count, const JObjectPtr& otherInfo, NativePayFunc nativePayFunc,
                             NativePayCallback cb) const {
  JObjectPtr info = OrEmpty(otherInfo);
  auto payment = MakeToken<JObject>();
  payment->Set("id", ID);
  payment->Set("name", Name);
  payment->Set("storeID", StoreID);
  payment->Set("uid", QGameCenter::CurUid());
  if (isOffine) {
    payment->Set("usPrice", UsPrice);
    payment->Set("cnPrice", CnPrice);
    payment->Set("count", count);
    payment->Set("desc", info->At("desc")->OptString());
    payment->Set("type", info->At("productType")->OptInt(0));
    if (nativePayFunc) nativePayFunc(payment, std::move(cb));
    return;
  }
  JObjectPtr p = Identity();
  p->Set("id", ID);
  p->Set("count", count);
  p->Set("payType", info->At("payType")->OptString());
  QGameCenter::RequestAPI(
      "Order.CreateOrder", p,
      [payment, info, count, nativePayFunc, cb](const auto&, const auto&, const JTokenPtr& ret) {
        if (!ret || !ret->IsObject()) {
          if (cb) cb(nullptr);
          return;
        }
        // A created order lacking its prices or id is a failed purchase: the caller hears
        // of it (and its wait ends) instead of waiting for an answer that never comes.
        try {
          payment->Set("usPrice", ret->At("usPrice")->AsFloat());
          payment->Set("cnPrice", ret->At("cnPrice")->AsFloat());
          payment->Set("orderId", ret->At("orderId")->AsString());
        } catch (const std::exception& e) {
          engine::LogError(std::string("[QGameCenter] Order.CreateOrder: ") + e.what());
          if (cb) cb(nullptr);
          return;
        }
        payment->Set("count", count);
        payment->Set("desc", info->At("desc")->OptString());
        payment->Set("type", info->At("productType")->OptInt(0));
        JTokenPtr ext = ret->At("ext");
        payment->Set("ext", ext->IsNone() ? MakeToken<JObject>() : ext->AsObject());
        if (nativePayFunc) nativePayFunc(payment, cb);
      });
}

void QGamePayOrder::GetPayResult(std::function<void(const JArrayPtr&)> cb) {
  QGameCenter::RequestAPI(
      "Order.GetPayResult", Identity(),
      [cb = std::move(cb)](const auto&, const auto&, const JTokenPtr& ret) {
        if (!ret || !ret->IsArray()) {
          if (cb) cb(nullptr);
          return;
        }
        auto goods = MakeToken<JArray>();
        JArrayPtr elements = ret->AsArray();
        for (const JTokenPtr& element : *elements) {
          JArrayPtr payload = element->At("payload")->AsArray();
          int count = element->At("count")->AsInt();
          if (count > 0 && static_cast<long long>(count) * payload->Count() >
                               MAX_GOODS - static_cast<long long>(goods->Count()))
            throw JsonException("pay result holds more than " + std::to_string(MAX_GOODS) +
                                " goods");
          for (int i = 0; i < count; ++i)
            for (const JTokenPtr& item : *payload) goods->Add(item);
        }
        if (cb) cb(goods);
      });
}

JObjectPtr QGamePayOrder::ToJson() const {
  auto o = MakeToken<JObject>();
  o->Set("id", ID);
  o->Set("name", Name);
  o->Set("storeID", StoreID);
  o->Set("uid", QGameCenter::CurUid());
  o->Set("usPrice", UsPrice);
  o->Set("cnPrice", CnPrice);
  return o;
}

}  // namespace QPlugin::QGameCenter
