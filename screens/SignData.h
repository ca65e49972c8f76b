// One row of the sign-in table "SignData": the day number shown and the coins of that day.
#pragma once

#include <vector>

namespace UI {

struct SignData {
  int Day = 0;
  int Coin = 0;

  // The 7 rows of the built-in table, in day order. A table without exactly 7 rows is a
  // broken build and throws std::runtime_error.
  static std::vector<SignData> LoadTable();
};

}  // namespace UI
