#pragma once
// The animator parameters the gameplay bots write.

#include <string_view>

namespace gameplay {

struct BotAnimatorParams {
  // Walking speed (units per second; 0 standing).
  static constexpr std::string_view Speed = "Speed";
  // True while a scripted move runs.
  static constexpr std::string_view Moving = "Moving";
  // True while a hop runs.
  static constexpr std::string_view Hop = "Hop";
};

}  // namespace gameplay
