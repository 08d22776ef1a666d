#pragma once
// The animator parameter identifiers the games share (each the engine's hash
// of its name, computed once on first use) and a few fixed texts.
//
//   animator.SetBool(AnimatorParams::Ids().grounded, true);

#include <string_view>

namespace gameplay {

struct AnimatorParamIds {
  int grounded;   // bool: on the ground (set true by a respawn)
  int moveSpeed;  // float: planar speed (set to 0 by a respawn)
  int speed;      // float: training and bot speed
  int sit;        // bool, also fired as a trigger
  int standUp;    // trigger: stand up or start
  int dig;        // trigger
  int crouch;     // bool
};

class AnimatorParams {
 public:
  static constexpr std::string_view kGroundedName = "IsGrounded";
  static constexpr std::string_view kMoveSpeedName = "PlanarSpeed";
  static constexpr std::string_view kSpeedName = "Speed";
  static constexpr std::string_view kSitName = "Sit";
  static constexpr std::string_view kStandUpName = "StandUp";
  static constexpr std::string_view kDigName = "Dig";
  static constexpr std::string_view kCrouchName = "Crouch";

  // Text 1: the analytics event of a sale in the dig game.
  static constexpr std::string_view kSellItemEvent = "sell_item";
  // Texts 2 and 3: the animator states of running and punching training.
  static constexpr std::string_view kRunTrainingState = "RunTraining";
  static constexpr std::string_view kPunchTrainingState = "PunchTraining";
  // Text 4: the parameter of the quest-completion analytics event.
  static constexpr std::string_view kQuestParam = "quest_index";

  static const AnimatorParamIds& Ids();
};

}  // namespace gameplay
