/*
 * Enters the backend's component types into the engine's registry in one call; a type added to
 * this module needs its own line here.
 */
#include "backend/RegisterBackend.h"

#include "backend/gamecenter/QGameCenter.h"
#include "backend/http/HttpManager.h"
#include "backend/rpc/WsClient.h"
#include "backend/update/UpdateManager.h"
#include "engine/template/ComponentRegistry.h"

void RegisterBackend() {
  engine::RegisterComponent<QPlugin::Http::HttpManager>();
  engine::RegisterComponent<QPlugin::QGameCenter::QGameCenter>();
  engine::RegisterComponent<QPlugin::Update::UpdateManager>();
  engine::RegisterComponent<QPlugin::RPC::WsClient>();
}
