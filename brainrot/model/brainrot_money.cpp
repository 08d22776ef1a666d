/*
 * Works out prices and income as floats, with MoneyFromFloat as the shared last step that turns
 * each amount into an integer, and keeps no state, so callers pass in the level factor or the
 * previous price themselves.
 */
#include "brainrot/model/brainrot_money.h"

#include <cmath>
#include <limits>

namespace brainrot {

std::int64_t BrainrotMoney::MoneyFromFloat(float value) {
  // 2^63 is exactly representable; every float below it converts.
  constexpr float kLimit = 9223372036854775808.0f;
  // Must come before the cast: converting NaN or an out-of-range float to an integer is undefined
  // in C++.
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

float BrainrotMoney::LevelFactor(int level) {
  return std::pow(1.25f, static_cast<float>(level));
}

std::int64_t BrainrotMoney::UpgradePriceAt(int level, std::int64_t basePrice) {
  return MoneyFromFloat(std::pow(1.5f, static_cast<float>(level)) * static_cast<float>(basePrice));
}

// Truncating at every step can fall below UpgradePriceAt: from 5 the steps give 7, then 10, while
// level 2 set directly gives 11.
std::int64_t BrainrotMoney::NextUpgradePrice(std::int64_t previous) {
  return MoneyFromFloat(static_cast<float>(previous) * 1.5f);
}

std::int64_t BrainrotMoney::SellPrice(float mutationMultiplier, std::int64_t basePrice) {
  return MoneyFromFloat(mutationMultiplier * static_cast<float>(basePrice));
}

std::int64_t BrainrotMoney::Income(float eventMultiplier, float mutationMultiplier,
                                   float levelFactor, std::int64_t basePrice) {
  return MoneyFromFloat(eventMultiplier *
                        (mutationMultiplier * (levelFactor * static_cast<float>(basePrice))));
}

std::int64_t BrainrotMoney::SlotIncome(float slotMultiplier, std::int64_t income) {
  return MoneyFromFloat(slotMultiplier * static_cast<float>(income));
}

}  // namespace brainrot
