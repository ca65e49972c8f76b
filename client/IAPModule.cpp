#include "client/IAPModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "foundation/resources/UResources.h"

namespace GameClient {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JObjectPtr;
using QPlugin::QGameCenter::QGamePayOrder;

NativeModule* Native() {
  Client* host = Client::Ins();
  return host ? host->Native : nullptr;
}

// The build's offline order list, or the empty text.
std::string OfflineList() {
  try {
    if (engine::AssetPtr asset = QPlugin::Update::UResources::Load<engine::ResourceKind::Text>(
            IAPModule::kOfflineResource))
      return std::string(asset->Text());
  } catch (const std::exception& e) {
    engine::LogError(std::string("[IAPModule] \"OfflineIAP\" can't be read: ") + e.what());
  }
  return {};
}

}  // namespace

IAPModule* IAPModule::Current() {
  Client* host = Client::Ins();
  return host ? host->IAP : nullptr;
}

void IAPModule::Init(std::function<void()> cb) {
  if (NativeModule* native = Native()) {
    updateHandle_ = native->RegisterEvent(Defines::IAPUpdateEvent, [](const JObjectPtr& content) {
      Client* host = Client::Ins();
      if (!host || !host->Config) return;
      const auto current = (*host->Config)["IAPPrice"];
      JObjectPtr prices = current && current->IsObject()
                              ? std::static_pointer_cast<JObject>(current->Copy())
                              : std::make_shared<JObject>();
      if (content) prices->Merge(content);
      auto update = std::make_shared<JObject>();
      update->Set("IAPPrice", prices);
      host->Config->UpdateNativeConfig(update);
    });
    resultHandle_ = native->RegisterEvent(
        Defines::IAPResultEvent, [](const JObjectPtr&) { QGamePayOrder::GetPayResult(nullptr); });
  }
  cb();
}

void IAPModule::Ready() {
  QGamePayOrder::GetPayResult(nullptr);
  UpdateProducts([this] { SendProductTypes(); });
}

void IAPModule::Destroy() {
  if (NativeModule* native = Native()) {
    native->RemoveEvent(Defines::IAPUpdateEvent, updateHandle_);
    native->RemoveEvent(Defines::IAPResultEvent, resultHandle_);
  }
  Products.clear();
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
  const std::string offline = OfflineList();
  QGamePayOrder::GetOrderList(
      [cb = std::move(cb)](std::vector<QGamePayOrder> list) {
        // The module may have gone with the host while the list was on its way.
        if (IAPModule* self = Current()) {
          self->Products.clear();
          for (const QGamePayOrder& order : list)
            self->Products[order.ID] = std::make_shared<IAPProduct>(order);
        }
        if (cb) cb();
      },
      offline.empty() ? std::nullopt : std::optional<std::string>(offline));
}

std::vector<IAPProductPtr> IAPModule::GetProductList() const {
  std::vector<IAPProductPtr> list;
  for (const auto& [id, product] : Products) list.push_back(product);
  std::stable_sort(list.begin(), list.end(), [](const IAPProductPtr& a, const IAPProductPtr& b) {
    return a->OrderIndex < b->OrderIndex;
  });
  return list;
}

void IAPModule::QueryResults(std::function<void(const IAPProduct::JArrayPtr&)> callback) {
  QGamePayOrder::GetPayResult(std::move(callback));
}

void IAPModule::SendProductTypes() {
  auto types = std::make_shared<JObject>();
  for (const auto& [id, product] : Products)
    types->Set(product->StoreID, static_cast<int>(product->Type));
  if (NativeModule* native = Native()) native->UpdatePrice(types);
}

}  // namespace GameClient
