#pragma once
// How something on offer is paid for.

namespace gameplay {

enum class Pelmo_BuyType : int { None = 0, Free = 1, Currency = 2, Item = 3, Ads = 4 };

}  // namespace gameplay
