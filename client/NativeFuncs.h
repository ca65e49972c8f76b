// The logical names of the Android side's functions and their ids: the bridge class answers
// the method name of an id ("getFunc"), so the game never hard-codes the other side's names.
#pragma once

#include <map>
#include <string>

namespace GameClient {

const std::map<std::string, int>& NativeFuncIds();

}  // namespace GameClient
