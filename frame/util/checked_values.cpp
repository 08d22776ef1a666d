/*
 * Integer helpers that return a usable value in place of a bad one: the arithmetic clamps
 * silently, while the range checks log a warning and return the caller's fallback, which is not
 * itself checked.
 */
#include "frame/util/checked_values.h"

#include <limits>

#include "engine/core/log.h"

namespace frame {
namespace {

constexpr std::string_view kLog = "SavedValues";

int Replaced(int value, int fallback, std::string_view what, std::string_view rule) {
  engine::Log::Warning(kLog, "{} is {}, which {}; using {}", what, value, rule, fallback);
  return fallback;
}

}  // namespace

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands share a sign, so the sign of b tells the direction.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int SaturatingMultiply(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Overflow rules out a zero factor, so equal signs mean too large; 100000 * -100000 gives the
  // smallest int.
  return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int IndexOr(int index, int count, int fallback, std::string_view what) {
  // With count 0 no index passes, so an empty list yields fallback.
  if (index >= 0 && index < count) return index;
  engine::Log::Warning(kLog, "{} is {}, past the {} entries of its list; using {}", what, index,
                       count, fallback);
  return fallback;
}

int InRangeOr(int value, int low, int high, int fallback, std::string_view what) {
  if (value >= low && value <= high) return value;
  engine::Log::Warning(kLog, "{} is {}, outside {} to {}; using {}", what, value, low, high,
                       fallback);
  return fallback;
}

int PositiveOr(int value, int fallback, std::string_view what) {
  return value > 0 ? value : Replaced(value, fallback, what, "is not above 0");
}

int NonNegativeOr(int value, int fallback, std::string_view what) {
  return value >= 0 ? value : Replaced(value, fallback, what, "is below 0");
}

}  // namespace frame
