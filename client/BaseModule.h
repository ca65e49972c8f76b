// What every module of the client host implements: Init starts the module and calls `cb`
// once it is ready for the next one (at once or later); Ready runs on every module after all
// have called back; Destroy runs when the host is destroyed.
#pragma once

#include <functional>

namespace GameClient {

class BaseModule {
 public:
  virtual ~BaseModule() = default;
  virtual void Init(std::function<void()> cb) = 0;
  virtual void Ready() {}
  virtual void Destroy() {}
  // The module's type name, for the host's log lines.
  virtual const char* Name() const = 0;
};

}  // namespace GameClient
