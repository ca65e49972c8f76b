#include "foundation/pool/RegisterPool.h"

#include "foundation/pool/Pool.h"
#include "engine/template/ComponentRegistry.h"

void RegisterPool() {
  engine::RegisterComponent<TeskUtility::Pool>();
}
