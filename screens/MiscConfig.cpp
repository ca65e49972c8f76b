/*
 * Reads two integers from a table of key and value rows and keeps them for the rest of the run; a
 * table that is no array or lacks a needed key throws.
 */
#include "screens/MiscConfig.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "foundation/common/Tools.h"

namespace UI {

namespace {
const MiscConfig::Values& Read() {
  // The static is initialised on the first call. If Parse throws, it stays uninitialised and the
  // next call reads the resource again.
  static const MiscConfig::Values values = MiscConfig::Parse(Tools::GetLocalJson("MiscConfig"));
  return values;
}
}  // namespace

MiscConfig::Values MiscConfig::Parse(const QPlugin::Data::Json::JTokenPtr& rows) {
  if (!rows || !rows->IsArray()) throw std::runtime_error("MiscConfig: no such resource");
  std::map<std::string, QPlugin::Data::Json::JTokenPtr> byKey;
  for (int i = 0; i < rows->Count(); ++i) {
    auto row = rows->At(i);
    if (!row || !row->IsObject()) throw std::runtime_error("MiscConfig: a row is not an object");
    // Rows are stored by key, so of two rows with the same key the later one wins.
    byKey[row->At("Key")->OptString("")] = row->At("Value");
  }
  auto need = [&](const char* key) {
    auto it = byKey.find(key);
    if (it == byKey.end()) throw std::runtime_error(std::string("MiscConfig: no row ") + key);
    return it->second->OptInt(0);
  };
  return Values{need("AdToCoin"), need("SpinCount")};
}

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
