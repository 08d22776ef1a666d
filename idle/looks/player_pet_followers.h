#pragma once
// The player's equipped pets following it: each pet rides on an idle point
// beside the player, and moves to a rotate point (turned while moving)
// while the player climbs high off the ground (climb games) or walks
// (other games).

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "engine/tween/tween.h"

namespace idle {

class PlayerPetFollowers : public engine::Component {
 public:
  // In climb mode the pets rotate above this height, off the ground.
  static constexpr float kClimbRotateHeight = 5.0f;
  // Squared speeds (horizontal, walking mode) above which pets rotate.
  static constexpr float kMoveSpeedSqr = 0.1f;
  // Climb speed (vertical) from which the rotate controls turn.
  static constexpr float kClimbTurnSpeed = 0.1f;
  static constexpr float kAttachSeconds = 0.5f;

  float m_rotationSpeed = 5.0f;  // degrees per second
  std::vector<engine::Ref<engine::GameObject>> m_currentPets;
  std::vector<engine::Ref<engine::GameObject>> m_idlePoints;
  std::vector<engine::Ref<engine::GameObject>> m_rotatePoints;
  std::vector<engine::Ref<engine::GameObject>> m_rotateControls;
  engine::Ref<engine::Component> m_climbState;  // designer value nothing reads
  engine::Ref<engine::CharacterMotor> m_motor;
  bool isClimb = true;

  // Attaches to the matching points when the flag changes.
  void SetRotating(bool on);
  bool rotating() const { return rotating_; }

  void Start() override;
  void Update() override;

 private:
  void Attach(const std::vector<engine::Ref<engine::GameObject>>& points);
  void TurnControls();

  std::vector<std::pair<engine::Tween, engine::Tween>> tweens_;
  bool rotating_ = false;
};

}  // namespace idle
