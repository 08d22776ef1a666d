#pragma once
// The money rules of a brainrot. Every value is a single-precision product
// (the 64-bit base price converted to float, multiplied in the order
// written) truncated toward zero to a 64-bit integer. A product beyond the
// 64-bit range saturates at its limit (MoneyFromFloat), so a brainrot
// upgraded far enough keeps the largest price instead of an undefined one.

#include <cstdint>

namespace brainrot {

struct BrainrotMoney {
  // Truncation toward zero, saturated at the 64-bit limits; NaN gives 0.
  static std::int64_t MoneyFromFloat(float value);

  // 1.25^level (1 at level 0).
  static float LevelFactor(int level);
  // (long)(1.5^level x basePrice): the price when a level is set directly.
  static std::int64_t UpgradePriceAt(int level, std::int64_t basePrice);
  // (long)(previous x 1.5): the price after one more upgrade, compounding
  // from the truncated previous price.
  static std::int64_t NextUpgradePrice(std::int64_t previous);
  // (long)(multiplier x basePrice); the level does not count.
  static std::int64_t SellPrice(float mutationMultiplier, std::int64_t basePrice);
  // (long)(event x (mutation x (levelFactor x basePrice))).
  static std::int64_t Income(float eventMultiplier, float mutationMultiplier, float levelFactor,
                             std::int64_t basePrice);
  // (long)(slotMultiplier x income).
  static std::int64_t SlotIncome(float slotMultiplier, std::int64_t income);
};

}  // namespace brainrot
