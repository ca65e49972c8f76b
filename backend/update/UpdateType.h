// The "Type" of an update-check reply.
#pragma once

namespace QPlugin::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

}  // namespace QPlugin::Update
