#pragma once
// A round bot's brain. When created it draws the bot's personality (0 or 1):
// personality 1 pauses long between wander moves and starts collecting after
// 5 moves, personality 0 pauses briefly and starts after 15. It gives the
// put state the carrier's base and adds the transitions, tested in this
// order from each state:
//   wander -> get brainrot    the wander state made m_movesBeforeCollecting moves
//   get brainrot -> put       WentHome
//   put -> wander             Done
//   put -> do nothing         dead
//   get brainrot -> do nothing  dead
//   attack -> do nothing      dead
//   do nothing -> get brainrot  alive
//   wander -> attack          IsHitting
//   get brainrot -> attack    IsHitting
//   attack -> wander          not IsHitting
// A bot that dies while wandering stays in the wander state (and wanders on
// once it lives again); from any other state it comes back collecting.
// The death state's report of death ends a hunt.
//
// At its start the slap gear is attached and the hunt routine runs for
// good: the target is the registered Slappable nearest by horizontal
// distance (its own excluded, the first registered winning ties); then a
// wait of 15 to 119 whole seconds, the hunt (IsHitting) for 5 to 7 whole
// seconds, and again. Deaths do not change the routine's timing.
//
// Session trace: `game bot_state <bot> <state>` when the behaviour changes
// (wander, get_brainrot, put_brainrot, attack, do_nothing), `game bot_hunt
// <bot> <target>` when a hunt starts.

#include <string_view>

#include "brainrot/ai/put_brainrot_ai_state.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/slap/slappable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "games/g67/g67_slap_attack_ai_state.h"
#include "games/tsunami/gts_wave_launcher.h"
#include "games/tsunami/tb_get_brainrot_ai_state.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_death_state.h"

namespace tsunami {

class TB_BotBrain : public engine::Component {
 public:
  static constexpr int kMovesPersonality0 = 15;
  static constexpr int kMovesPersonality1 = 5;
  static constexpr int kHuntWaitMin = 15;   // seconds
  static constexpr int kHuntWaitMax = 119;  // seconds, inclusive
  static constexpr int kHuntMin = 5;        // seconds
  static constexpr int kHuntMax = 7;        // seconds, inclusive

  engine::Ref<tmpl::AIStateController> StateController;
  engine::Ref<TB_GetBrainrotAIState> m_getBrainrotState;
  engine::Ref<brainrot::PutBrainrotAIState> m_putBrainrotState;
  engine::Ref<tmpl::AIState> m_doNothing;
  engine::Ref<tmpl::DeathToggler> m_deathToggler;
  engine::Ref<tmpl::CheckpointParticipant> m_checkpointData;
  engine::Ref<tmpl::WanderInZoneAIState> m_wanderInZone;
  engine::Ref<brainrot::BrainrotCarrier> m_user;
  engine::Ref<g67::SlapAttackAIState> m_attackState;
  engine::Ref<brainrot::Slappable> m_slappable;
  int m_personalityType = 0;
  int m_movesBeforeCollecting = kMovesPersonality0;
  engine::Ref<tmpl::ParkourDeathState> m_deathState;
  bool IsHitting = false;
  WaveRandom* random = nullptr;  // not owned; engine::Random when null

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  bool IsDead() const;
  // The registered slappable nearest to the bot (its own excluded), or none.
  brainrot::Slappable* NearestSlappable() const;
  // "wander", "get_brainrot", ... for the bot's current behaviour.
  std::string_view BehaviourName(const tmpl::AIState* state) const;

 private:
  engine::Routine Hunt();
  WaveRandom& Draws() { return random ? *random : defaultRandom_; }

  engine::ScopedConnection deathConnection_;
  const tmpl::AIState* lastState_ = nullptr;
  WaveRandom defaultRandom_;
};

}  // namespace tsunami
