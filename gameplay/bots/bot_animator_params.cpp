/*
 * Describes a small animator controller as JSON, with three parameters and one looping idle state,
 * and shares a single instance of it between its callers.
 */
#include "gameplay/bots/bot_animator_params.h"

#include <nlohmann/json.hpp>

#include <string>

namespace gameplay {

std::shared_ptr<engine::AnimatorController> BotAnimatorParams::Controller() {
  // The static local runs the lambda on the first call only, and holds a reference that keeps the
  // controller alive between bots.
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    const nlohmann::json data = {
        {"name", "Bot"},
        {"parameters",
         {{{"name", std::string(Speed)}, {"type", "float"}, {"default", 0}},
          {{"name", std::string(Moving)}, {"type", "bool"}, {"default", false}},
          {{"name", std::string(Hop)}, {"type", "bool"}, {"default", false}}}},
        {"layers",
         {{{"name", "Base"},
           {"weight", 1},
           {"defaultState", "Idle"},
           {"states", {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}}}}}}};
    return engine::AnimatorController::FromJson(data, "BotAnimatorParams");
  }();
  return controller;
}

}  // namespace gameplay
