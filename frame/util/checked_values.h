#pragma once
// Checks for values read back from saves or from the remote configuration
// at the place they count, index or time something: a player's file or a
// server value may hold anything the store's type can hold.
//
// Each check that replaces a value logs one warning naming it (what) and the
// value used instead.

#include <string_view>

namespace frame {

// a + b held to the range of int (counters stop at their largest value).
int SaturatingAdd(int a, int b);
// a * b held to the range of int.
int SaturatingMultiply(int a, int b);

// index when it is a position of a list of count entries, else fallback.
int IndexOr(int index, int count, int fallback, std::string_view what);

// value when it is from low to high, else fallback.
int InRangeOr(int value, int low, int high, int fallback, std::string_view what);

// value when it is above 0 (a capping time or an interval), else fallback.
int PositiveOr(int value, int fallback, std::string_view what);
// value when it is 0 or more (a delay or a grace time), else fallback.
int NonNegativeOr(int value, int fallback, std::string_view what);

}  // namespace frame
