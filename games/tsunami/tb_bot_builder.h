#pragma once
// Builds one rival bot of the round: a block character (a racer without the
// standard wiring) with the slap wiring (normal, truss, death, ragdoll), its
// death detector on the template's kill tag, its checkpoint participant with
// the teleport action, a gear controller (hand and body), the stack gear, the
// slap gear, the carrier with the drop-on-death and drop-on-ragdoll hooks, a
// Slappable, and its behaviour: the AI controller, wander in its zone, the
// fetching, putting, slap and do-nothing states under a TB_BotBrain. The
// initial behaviour is wandering. The scene registers the carrier in the
// users registry (player first) and gives its base its slots.

#include <string>
#include <vector>

#include "brainrot/ai/put_brainrot_ai_state.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slappable.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "games/g67/g67_slap_attack_ai_state.h"
#include "games/tsunami/tb_bot_brain.h"
#include "games/tsunami/tb_get_brainrot_ai_state.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/course/template_character.h"
#include "template/gear/gear_controller.h"
#include "template/parkour/parkour_death_event.h"
#include "template/parkour/parkour_death_state.h"

namespace tsunami {

struct TsunamiBotOptions {
  std::string name = "Bot1";
  engine::Vec3 position{0.0f};
  brainrot::Brainrot_BaseManager* base = nullptr;
  engine::GameObject* home = nullptr;         // its receive zone
  engine::GameObject* waitingLine = nullptr;
  engine::Collider* wanderZone = nullptr;     // near its base
  std::vector<engine::Collider*> zones;       // the spawn zones in track order
  int stackCapacity = 1;
  float speed = 10.0f;  // m/s on the ground
  bool visible = true;
  engine::Color color = engine::Color{0.85f, 0.35f, 0.2f, 1.0f};
  WaveRandom* random = nullptr;  // draws of the brain and the fetching state
};

struct TsunamiBot {
  tmpl::TemplateCharacter character;
  tmpl::ParkourDeathState* death = nullptr;
  tmpl::Parkour_DeathEvent* deathEvent = nullptr;
  brainrot::RagdollState* ragdoll = nullptr;
  brainrot::Slappable* slappable = nullptr;
  tmpl::GearController* gears = nullptr;
  brainrot::BrainrotStackGear* stack = nullptr;
  brainrot::SlapGear* slap = nullptr;
  brainrot::BrainrotCarrier* carrier = nullptr;
  tmpl::AIStateController* ai = nullptr;
  tmpl::WanderInZoneAIState* wander = nullptr;
  TB_GetBrainrotAIState* get = nullptr;
  brainrot::PutBrainrotAIState* put = nullptr;
  g67::SlapAttackAIState* attack = nullptr;
  tmpl::DoNothingAIState* nothing = nullptr;
  TB_BotBrain* brain = nullptr;

  tmpl::AIState* behaviour() const { return ai ? ai->currentState() : nullptr; }
};

TsunamiBot BuildTsunamiBot(engine::Runtime& runtime, const TsunamiBotOptions& options);

}  // namespace tsunami
