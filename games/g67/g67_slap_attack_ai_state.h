#pragma once
// A bot walks to its target and slaps it. Every m_movementReactionTime
// seconds it decides: within margins (horizontal) and yMargins (vertical)
// of the target it attacks (equips the slap gear when not worn and uses
// the active gear), otherwise it steers on and hops at walls. An attack sets
// `attacked` and clears m_canAttack (the owner's cooldown sets it again).
// Leaving the state takes every gear off 2 s later if the slap gear is
// still worn then. Also the tsunami and lucky block bots' slap state.

#include "brainrot/slap/slap_gear.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/game_object.h"
#include "template/ai/ai_state.h"
#include "template/gear/gear_controller.h"

namespace g67 {

class SlapAttackAIState : public tmpl::AIState {
 public:
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnEnter() override;

  void Attack();

  engine::Ref<engine::GameObject> m_player;
  float margins = 1.0f;
  float yMargins = 1.0f;
  bool attacked = false;
  bool m_canAttack = true;
  engine::Ref<tmpl::GearController> m_gearController;
  engine::Ref<brainrot::SlapGear> slapGear;
  float m_movementReactionTime = 0.1f;  // seconds between two decisions
  float decisionTimer = 0.0f;

  static constexpr float kUnequipSeconds = 2.0f;

 private:
  engine::Routine UnequipRoutine();
};

}  // namespace g67
