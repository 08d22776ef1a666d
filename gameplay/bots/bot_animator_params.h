#pragma once
// The animator parameters the gameplay bots write, and a controller that
// holds them (for bots without animations of their own: the parameters are
// kept, a single idle state plays).

#include <memory>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace gameplay {

struct BotAnimatorParams {
  // Walking speed (units per second; 0 standing).
  static constexpr std::string_view Speed = "Speed";
  // True while a scripted move runs.
  static constexpr std::string_view Moving = "Moving";
  // True while a hop runs.
  static constexpr std::string_view Hop = "Hop";

  // One shared controller with the three parameters.
  static std::shared_ptr<engine::AnimatorController> Controller();
};

}  // namespace gameplay
