/*
 * Turns enemy types into names and back through one table whose order must match the enumerator
 * values.
 */
#include "games/g67/g67_enemy_type.h"

namespace g67 {
namespace {

// A type's value is its index here, so _toilet is 21. A missing entry would still compile and
// leave an empty name at the end.
constexpr std::array<std::string_view, kEnemyTypeCount> kNames = {
    "_67",     "_67angle", "_67axit",   "_67evil",  "_67gold",  "_67orange", "_67spider", "_christmas",
    "_christmas2", "_black", "_black2", "_deer",  "_showman", "_rapper",   "_rapper2",  "_satan",
    "_shiba",  "_snow",    "_runner",   "_troll",   "_67v2",    "_toilet"};

}  // namespace

std::string_view ToString(G67_EnemyType type) {
  const auto i = static_cast<std::size_t>(type);
  // A negative value becomes a huge index in the cast, so one test covers both ends.
  return i < kNames.size() ? kNames[i] : std::string_view("unknown");
}

std::optional<G67_EnemyType> EnemyTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<G67_EnemyType>(i);
  }
  return std::nullopt;
}

const std::array<G67_EnemyType, kEnemyTypeCount>& AllEnemyTypes() {
  static const std::array<G67_EnemyType, kEnemyTypeCount> all = [] {
    std::array<G67_EnemyType, kEnemyTypeCount> a{};
    for (int i = 0; i < kEnemyTypeCount; ++i) a[static_cast<std::size_t>(i)] = static_cast<G67_EnemyType>(i);
    return a;
  }();
  return all;
}

}  // namespace g67
