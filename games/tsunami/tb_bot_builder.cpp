#include "games/tsunami/tb_bot_builder.h"

#include "brainrot/carry/drop_brainrots_on_death.h"
#include "brainrot/carry/drop_brainrots_on_ragdoll.h"
#include "brainrot/slap/slap_character_state_setup.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "games/g67/g67_tags.h"
#include "template/gear/gear_slot.h"

namespace tsunami {

TsunamiBot BuildTsunamiBot(engine::Runtime& runtime, const TsunamiBotOptions& options) {
  tmpl::TemplateCharacterOptions character;
  character.name = options.name;
  character.position = options.position;
  character.player = false;
  character.parkour = true;
  character.standardWiring = false;
  character.interpolate = false;
  character.visible = options.visible;
  character.material = "TsunamiBot";
  character.color = options.color;
  TsunamiBot bot;
  bot.character = tmpl::SpawnTemplateCharacter(runtime, character);
  const tmpl::TemplateCharacter& c = bot.character;
  c.normal->OrientationMethod = tmpl::OrientationMode::TowardsMovement;
  c.normal->MaxStableMoveSpeed = options.speed;
  runtime.Build([&] {
    engine::GameObject& go = *c.object;
    go.SetTag(std::string(g67::kBotTag));
    bot.death = &go.AddComponent<tmpl::ParkourDeathState>();
    c.deathToggler->m_killableStates.emplace_back(static_cast<tmpl::CharacterState*>(c.normal));
    bot.deathEvent = &go.AddComponentWith<tmpl::Parkour_DeathEvent>([&](tmpl::Parkour_DeathEvent& d) {
      d.Motor = engine::Ref<engine::CharacterMotor>(c.motor);
      d.m_data = engine::Ref<tmpl::CheckpointParticipant>(c.participant);
      d.StuckDeath = false;
    });
    bot.ragdoll = &go.AddComponentWith<brainrot::RagdollState>([](brainrot::RagdollState& r) { r.RagdollDuration = 2.0f; });
    bot.slappable = &go.AddComponentWith<brainrot::Slappable>(
        [&](brainrot::Slappable& s) { s.m_collider = engine::Ref<engine::Collider>(c.motor->capsule()); });
    go.AddComponentWith<brainrot::SlapCharacterStateSetup>([&](brainrot::SlapCharacterStateSetup& s) {
      s.StateController = engine::Ref<tmpl::CharacterStateController>(c.controller);
      s.m_normalMovement = engine::Ref<tmpl::NormalMovementState>(c.normal);
      s.m_trussClimbing = engine::Ref<tmpl::TrussClimbingState>(c.truss);
      s.m_deathState = engine::Ref<tmpl::CharacterState>(bot.death);
      s.m_deathToggler = engine::Ref<tmpl::DeathToggler>(c.deathToggler);
      s.m_ragdoll = engine::Ref<brainrot::RagdollState>(bot.ragdoll);
      s.m_slappableComponent = engine::Ref<brainrot::Slappable>(bot.slappable);
    });

    engine::GameObject& gears = runtime.CreateGameObject("Gears", &go.transform());
    for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
      runtime.CreateGameObject("Slot", &gears.transform())
          .AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) { s.SlotType = type; });
    }
    bot.gears = &gears.AddComponent<tmpl::GearController>();
    engine::GameObject& stackObject = runtime.CreateGameObject("StackGear", &gears.transform());
    bot.stack = &stackObject.AddComponentWith<brainrot::BrainrotStackGear>(
        [&](brainrot::BrainrotStackGear& s) { s.m_capacity = options.stackCapacity; });
    engine::GameObject& slapObject = runtime.CreateGameObject("SlapGear", &gears.transform());
    auto& trigger = slapObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetTrigger(true);
      b.SetEnabled(false);
    });
    auto& hitbox = slapObject.AddComponentWith<brainrot::SlapHitbox>(
        [&](brainrot::SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
    bot.slap = &slapObject.AddComponentWith<brainrot::SlapGear>(
        [&](brainrot::SlapGear& g) { g.m_hitbox = engine::Ref<brainrot::SlapHitbox>(&hitbox); });
    bot.carrier = &go.AddComponentWith<brainrot::BrainrotCarrier>([&](brainrot::BrainrotCarrier& carrier) {
      carrier.m_gearController = engine::Ref<tmpl::GearController>(bot.gears);
      carrier.m_stackedCarrierGear = engine::Ref<brainrot::BrainrotStackGear>(bot.stack);
      carrier.m_owningBase = engine::Ref<brainrot::Brainrot_BaseManager>(options.base);
      carrier.m_deathEvent = engine::Ref<tmpl::ParkourDeathState>(bot.death);
    });
    go.AddComponentWith<brainrot::DropBrainrotsOnDeath>([&](brainrot::DropBrainrotsOnDeath& d) {
      d.m_death = engine::Ref<tmpl::ParkourDeathState>(bot.death);
      d.m_interactUser = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier);
    });
    go.AddComponentWith<brainrot::DropBrainrotsOnRagdoll>([&](brainrot::DropBrainrotsOnRagdoll& d) {
      d.m_ragdoll = engine::Ref<brainrot::RagdollState>(bot.ragdoll);
      d.m_interactUser = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier);
    });

    bot.wander = &go.AddComponentWith<tmpl::WanderInZoneAIState>(
        [&](tmpl::WanderInZoneAIState& s) { s.m_zone = engine::Ref<engine::Collider>(options.wanderZone); });
    bot.get = &go.AddComponentWith<TB_GetBrainrotAIState>([&](TB_GetBrainrotAIState& s) {
      for (engine::Collider* zone : options.zones) s.m_zones.emplace_back(zone);
      s.m_thisUser = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier);
      s.m_home = engine::Ref<engine::GameObject>(options.home);
      s.m_waitingLine = engine::Ref<engine::GameObject>(options.waitingLine);
      s.random = options.random;
    });
    bot.put = &go.AddComponentWith<brainrot::PutBrainrotAIState>(
        [&](brainrot::PutBrainrotAIState& s) { s.m_user = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier); });
    bot.attack = &go.AddComponentWith<g67::SlapAttackAIState>([&](g67::SlapAttackAIState& s) {
      s.m_gearController = engine::Ref<tmpl::GearController>(bot.gears);
      s.slapGear = engine::Ref<brainrot::SlapGear>(bot.slap);
    });
    bot.nothing = &go.AddComponent<tmpl::DoNothingAIState>();
    bot.ai = &go.AddComponentWith<tmpl::AIStateController>([&](tmpl::AIStateController& a) {
      a.m_brain = engine::Ref<tmpl::CharacterBrain>(c.brain);
      a.m_movementStateController = engine::Ref<tmpl::CharacterStateController>(c.controller);
      a.SetInitialState(bot.wander);
    });
    bot.brain = &go.AddComponentWith<TB_BotBrain>([&](TB_BotBrain& b) {
      b.StateController = engine::Ref<tmpl::AIStateController>(bot.ai);
      b.m_getBrainrotState = engine::Ref<TB_GetBrainrotAIState>(bot.get);
      b.m_putBrainrotState = engine::Ref<brainrot::PutBrainrotAIState>(bot.put);
      b.m_doNothing = engine::Ref<tmpl::AIState>(bot.nothing);
      b.m_deathToggler = engine::Ref<tmpl::DeathToggler>(c.deathToggler);
      b.m_checkpointData = engine::Ref<tmpl::CheckpointParticipant>(c.participant);
      b.m_wanderInZone = engine::Ref<tmpl::WanderInZoneAIState>(bot.wander);
      b.m_user = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier);
      b.m_attackState = engine::Ref<g67::SlapAttackAIState>(bot.attack);
      b.m_slappable = engine::Ref<brainrot::Slappable>(bot.slappable);
      b.m_deathState = engine::Ref<tmpl::ParkourDeathState>(bot.death);
      b.random = options.random;
    });
  });
  return bot;
}

}  // namespace tsunami
