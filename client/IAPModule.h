// The client module that keeps the products the player can buy: from the build's "OfflineIAP"
// text when it has one, else the game centre's order list, rebuilt on every update. At start
// it listens to the Android side's price updates ("IAP.Update", merged into the
// configuration's "IAPPrice") and pay notices ("IAP.Result"), and once all modules are up it
// tells the Android side each product's type ("updatePrice").
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "client/BaseModule.h"
#include "client/IAPProduct.h"

namespace GameClient {

class IAPModule : public BaseModule {
 public:
  static constexpr const char* kOfflineResource = "OfflineIAP";

  // The host's purchase module, or none before the host exists.
  static IAPModule* Current();

  void Init(std::function<void()> cb) override;
  void Ready() override;
  void Destroy() override;
  const char* Name() const override { return "IAPModule"; }

  // Reloads the products; `cb` (may be null) runs once the list is rebuilt.
  void UpdateProducts(std::function<void()> cb);
  // Every product, smallest OrderIndex first.
  std::vector<IAPProductPtr> GetProductList() const;
  // The game centre's pay results (the goods of paid orders), or none.
  void QueryResults(std::function<void(const IAPProduct::JArrayPtr&)> callback);
  void UpdateResults(const IAPProduct::JArrayPtr& /*result*/, bool /*isRestore*/) {}

  std::map<int, IAPProductPtr> Products;

 private:
  // Sends "updatePrice" with {storeID: type} of every product.
  void SendProductTypes();
  int updateHandle_ = -1;
  int resultHandle_ = -1;
};

}  // namespace GameClient
