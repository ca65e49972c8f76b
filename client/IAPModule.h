// Stand-in for the in-app purchase module until its own implementation lands: it calls back
// at once.
#pragma once

#include "client/BaseModule.h"

namespace GameClient {

class IAPModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override { cb(); }
  const char* Name() const override { return "IAPModule"; }
};

}  // namespace GameClient
