// Item types of the wallet and the props, numbered as saved and priced.
#pragma once

#include <cstdint>

enum class ItemType : std::int32_t {
  None = 0,
  Coin = 101,
  Tips = 102,
  Refresh = 103,
  Revoke = 104
};
