#include "client/AdsModule.h"

#include "client/Client.h"
#include "client/NativeModule.h"

namespace GameClient {

void AdsModule::Init(std::function<void()> cb) {
  cb();
  if (Client* host = Client::Ins()) host->Native->InitAds();
}

}  // namespace GameClient
