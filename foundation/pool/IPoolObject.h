// Implemented by a component of a pooled object that wants to hear when the pool hands the
// object out or takes it back (only with the pool's _sendPoolMsg set).
#pragma once

namespace TeskUtility {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnPoolSpawn() = 0;
  virtual void OnPoolDespawn() = 0;
};

}  // namespace TeskUtility
