// Stand-in for the analytics module (the name is spelled this way) until its own
// implementation lands: it calls back at once.
#pragma once

#include "client/BaseModule.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override { cb(); }
  const char* Name() const override { return "AnalytcsModule"; }
};

}  // namespace GameClient
