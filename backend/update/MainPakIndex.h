// A full-package answer of the update check: the new installation the player is sent to.
#pragma once

#include <string>

#include "engine/json/Json.h"

namespace QPlugin::Update {

struct MainPakIndex {
  int Version = 10000;
  std::string URL;  // opened for the player only when it is an https address
  std::string Info = "默认整包更新公告";

  MainPakIndex() = default;
  MainPakIndex(const Data::Json::JObjectPtr& json, int installedVersion);
};

}  // namespace QPlugin::Update
