#include "backend/RegisterBackend.h"

#include "backend/http/HttpManager.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"

void RegisterBackend() {
  // Each type registers itself beside its definition; this checks that the program linked
  // them, so a missing one is found at start-up rather than when a template names it.
  for (const char* name : {"HttpManager", "QGameCenter"})
    if (!engine::ComponentRegistry::Instance().Find(name))
      engine::LogError(std::string("[Backend] component not registered: ") + name);
}
