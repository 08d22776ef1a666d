#pragma once
// The kinds of 67 enemies; the values are stable (data and saved tables use
// them).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace g67 {

enum class G67_EnemyType : std::int32_t {
  _67 = 0,
  _67angle,
  _67axit,
  _67evil,
  _67gold,
  _67orange,
  _67spider,
  _christmas,
  _christmas2,
  _black,
  _black2,
  _deer,
  _showman,
  _rapper,
  _rapper2,
  _satan,
  _shiba,
  _snow,
  _runner,
  _troll,
  _67v2,
  _toilet,
};

inline constexpr int kEnemyTypeCount = 22;

// The value's name as written in code ("_toilet").
std::string_view ToString(G67_EnemyType type);
// The type of a name, none for a name that is no type.
std::optional<G67_EnemyType> EnemyTypeFromName(std::string_view name);
// Every value in value order.
const std::array<G67_EnemyType, kEnemyTypeCount>& AllEnemyTypes();

}  // namespace g67
