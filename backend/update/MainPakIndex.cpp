/*
 * Copies Version, URL and Info out of a JSON object, passing installedVersion as Version's
 * fallback; null json sets nothing.
 */
#include "backend/update/MainPakIndex.h"

namespace QPlugin::Update {

MainPakIndex::MainPakIndex(const Data::Json::JObjectPtr& json, int installedVersion) {
  if (!json) return;
  Version = json->At("Version")->OptInt(installedVersion);
  URL = json->At("URL")->OptString();
  Info = json->At("Info")->OptString();
}

}  // namespace QPlugin::Update
