// One patch of a patch list: a file of the download folder at a version, or (no MD5) the
// deletion of such a file.
#pragma once

#include <string>

#include "engine/json/Json.h"

namespace QPlugin::Update {

struct Patch {
  int Version = 0;
  float Size = 0;   // in the unit the service uses
  std::string MD5;  // hexadecimal digest of the file; empty for a deletion

  bool NeedDelete() const { return MD5.empty(); }
  // {"Version": int, "Size": float, "MD5": text}
  Data::Json::JObjectPtr ToJson() const;
  // A token that is not an object reads as an empty object: a deletion at version 0.
  static Patch FromJson(const Data::Json::JTokenPtr& token);
};

}  // namespace QPlugin::Update
