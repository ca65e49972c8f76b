/*
 * Converts a patch to and from JSON for the index file and for service replies, so both methods
 * must keep the same three keys.
 */
#include "backend/update/Patch.h"

namespace QPlugin::Update {

using namespace Data::Json;

JObjectPtr Patch::ToJson() const {
  auto o = MakeToken<JObject>();
  o->Set("Version", Version);
  o->Set("Size", Size);
  o->Set("MD5", MD5);
  return o;
}

Patch Patch::FromJson(const JTokenPtr& token) {
  Patch p;
  if (!token || !token->IsObject()) return p;
  p.Version = token->At("Version")->OptInt(0);
  p.Size = token->At("Size")->OptFloat(0);
  p.MD5 = token->At("MD5")->OptString();
  return p;
}

}  // namespace QPlugin::Update
