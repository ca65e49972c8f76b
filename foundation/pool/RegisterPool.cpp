/*
 * Registers the pool component with the engine's component registry.
 */
#include "foundation/pool/RegisterPool.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/pool/Pool.h"

void RegisterPool() {
  engine::RegisterComponent<TeskUtility::Pool>();
}
