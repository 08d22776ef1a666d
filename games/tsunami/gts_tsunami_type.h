#pragma once
// The kinds of wave (and of rolling log), one pooled template each.

#include <array>
#include <string_view>

namespace tsunami {

enum class GTS_TsunamiType {
  _fast = 0,
  _normal = 1,
  _normal2 = 2,
  _veryFast = 3,
  _verySlow = 4,
};

inline constexpr std::array<GTS_TsunamiType, 5> kAllTsunamiTypes{
    GTS_TsunamiType::_fast, GTS_TsunamiType::_normal, GTS_TsunamiType::_normal2,
    GTS_TsunamiType::_veryFast, GTS_TsunamiType::_verySlow};

// "_fast", "_normal"...; "unknown" outside the enumeration.
std::string_view ToString(GTS_TsunamiType type);

}  // namespace tsunami
