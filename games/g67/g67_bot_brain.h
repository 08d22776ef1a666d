#pragma once
// Wires a 67 bot's behaviour states when it awakes: the slap gear is added
// and attached to the gear controller and given to the attack state; then
// the transitions, tested in this order from each state:
//   waypoints -> slap attack   CanAttack
//   slap attack -> waypoints   attacked
//   waypoints -> follow        CanFollow
//   follow -> waypoints        done
//   follow -> loot             CanLoot
//   loot -> follow             looted
//   waypoints -> hide          the detector saw an enemy
//   hide -> waypoints          continueMove
// Every evaluation draws afresh: CanAttack (player within 10 by 10, attack
// ready) on a draw of 0..9 below 2, CanFollow (follow ready) below 2,
// CanLoot (loot ready) below 7. Each frame a ready flag that is clear
// counts its 20 s cooldown and is set again once the time exceeds it.

#include "brainrot/slap/slap_gear.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "games/g67/g67_bot_ai_states.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_slap_attack_ai_state.h"
#include "template/ai/ai_state_controller.h"
#include "template/gear/gear_controller.h"
#include "template/waypoints/follow_waypoints_ai_state.h"

namespace g67 {

class G67_BotBrain : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  bool CanAttack();
  bool CanFollow();
  bool CanLoot();

  engine::Ref<tmpl::AIStateController> StateController;
  engine::Ref<tmpl::FollowWaypointsAIState> m_followWaypoint;
  engine::Ref<tmpl::AIState> m_doNothing;  // not wired
  engine::Ref<tmpl::GearController> m_gearController;
  engine::Ref<brainrot::SlapGear> slapGear;
  engine::Ref<engine::GameObject> _player;
  engine::Ref<engine::GameObject> _bot;
  float margins = 10.0f;
  float yMargins = 10.0f;
  engine::Ref<SlapAttackAIState> m_attackState;
  float _timeNextAttack = 0.0f;
  float _cooldownAttack = 20.0f;
  engine::Ref<G67_FollowPlayerAIState> m_followPlayer;
  float _timeToFollow = 0.0f;
  float _cooldownFollow = 20.0f;
  engine::Ref<G67_LootCashAIState> m_lootItemState;
  float _timeToLoot = 0.0f;
  float _cooldownLoot = 20.0f;
  engine::Ref<G67_HideAIState> m_hideState;
  engine::Ref<G67_EnemyDetector> _CheckEnemy;
  G67_WaveRandom* random = nullptr;

 private:
  int Draw();
};

}  // namespace g67
