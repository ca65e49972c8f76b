// The contracts of the registry's services: every service loads its data when the registry
// creates it; the savable ones also write their state when the registry saves.
#pragma once

namespace UI {

class IOnlyLoadService {
 public:
  virtual ~IOnlyLoadService() = default;
  virtual void Load() = 0;
};

class IService : public IOnlyLoadService {
 public:
  virtual void Save() = 0;
};

}  // namespace UI
