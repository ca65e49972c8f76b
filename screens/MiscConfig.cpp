#include "screens/MiscConfig.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "foundation/common/Tools.h"

namespace UI {

namespace {
struct Values {
  int adToCoin = 0;
  int spinCount = 0;
};

const Values& Read() {
  static const Values values = [] {
    auto rows = Tools::GetLocalJson("MiscConfig");
    if (!rows || !rows->IsArray()) throw std::runtime_error("MiscConfig: no such resource");
    std::map<std::string, QPlugin::Data::Json::JTokenPtr> byKey;
    for (int i = 0; i < rows->Count(); ++i) {
      auto row = rows->At(i);
      byKey[row->At("Key")->OptString("")] = row->At("Value");
    }
    auto need = [&](const char* key) {
      auto it = byKey.find(key);
      if (it == byKey.end()) throw std::runtime_error(std::string("MiscConfig: no row ") + key);
      return it->second->OptInt(0);
    };
    return Values{need("AdToCoin"), need("SpinCount")};
  }();
  return values;
}
}  // namespace

int MiscConfig::AdToCoin() {
  return Read().adToCoin;
}
int MiscConfig::SpinCount() {
  return Read().spinCount;
}
void MiscConfig::Load() {
  Read();
}

}  // namespace UI
