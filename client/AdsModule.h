// Stand-in for the ads module until its own implementation lands: it calls back at once and
// then asks the Android side to initialise ads, the start-up behaviour the host relies on.
#pragma once

#include "client/BaseModule.h"

namespace GameClient {

class AdsModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override;
  const char* Name() const override { return "AdsModule"; }
};

}  // namespace GameClient
