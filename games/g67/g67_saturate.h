#pragma once
// Float-to-integer conversions of the 67 game: truncated toward zero and
// saturated at the target's range (2,147,483,647 for prices and rewards),
// so an overflowing price or reward never wraps or turns undefined; NaN
// reads 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace g67 {

template <typename Int>
constexpr Int SaturateTo(float value) {
  if (std::isnan(value)) return 0;
  constexpr Int kMax = std::numeric_limits<Int>::max();
  constexpr Int kMin = std::numeric_limits<Int>::min();
  // The float nearest the limit rounds up to 2^31 (2^63), so compare with >=.
  if (value >= static_cast<float>(kMax)) return kMax;
  if (value <= static_cast<float>(kMin)) return kMin;
  return static_cast<Int>(value);
}

inline std::int32_t SaturateToInt32(float value) { return SaturateTo<std::int32_t>(value); }
inline std::int64_t SaturateToInt64(float value) { return SaturateTo<std::int64_t>(value); }

// A 64-bit amount cut to the 32-bit range.
constexpr std::int32_t ClampToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The next upgrade or rebirth price: rate x price in single precision,
// truncated and saturated to 32 bits (200 -> 214 -> 228 at 1.07).
inline std::int64_t NextPrice(std::int64_t price, float rate) {
  return SaturateToInt32(rate * static_cast<float>(price));
}

}  // namespace g67
