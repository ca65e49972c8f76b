/*
 * Reads the sign-in table from local JSON into rows, refusing a table that is absent, is no array
 * or has the wrong length.
 */
#include "screens/SignData.h"

#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "foundation/common/Utils.h"
#include "screens/SignService.h"

namespace UI {

std::vector<SignData> SignData::LoadTable() {
  auto table = Utils::GetLocalJson("SignData");
  if (!table || !table->IsArray() || table->Count() != SignService::kDays)
    throw std::runtime_error("[SignDialog] SignData must hold " +
                             std::to_string(SignService::kDays) + " rows");
  std::vector<SignData> rows;
  for (int i = 0; i < table->Count(); ++i) {
    auto row = table->At(i);
    auto day = row->At("Day"), coin = row->At("Coin");
    // A missing Day falls back to the row's position and a missing Coin to 0: the third row (i =
    // 2) without either becomes day 3 with 0 coins.
    rows.push_back({day ? day->OptInt(i + 1) : i + 1, coin ? coin->OptInt(0) : 0});
  }
  return rows;
}

}  // namespace UI
