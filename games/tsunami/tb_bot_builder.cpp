/*
 * Assembles a bot from the inside out: first the character, then the carrier parts, the slap gear,
 * the behaviour states, the controller and finally the brain. Each step hands pointers from
 * earlier steps to the later ones, so the order of creation is also the order of dependency. The
 * brain comes last because it refers to nearly everything before it.
 */
#include "games/tsunami/tb_bot_builder.h"

#include "brainrot/carry/carrier_character.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "games/g67/g67_tags.h"

namespace tsunami {

// The zones, home, waiting line and base are stored as references, so those objects must exist
// before the bot is built.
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
  // The bot turns to face the way it moves.
  c.normal->OrientationMethod = tmpl::OrientationMode::TowardsMovement;
  c.normal->MaxStableMoveSpeed = options.speed;
  runtime.Build([&] {
    engine::GameObject& go = *c.object;
    go.SetTag(std::string(g67::kBotTag));
    brainrot::CarrierCharacterOptions carry;
    carry.stackCapacity = options.stackCapacity;
    const brainrot::CarrierCharacterParts parts = brainrot::AddCarrierParts(runtime, c, carry);
    bot.death = parts.death;
    bot.ragdoll = parts.ragdoll;
    bot.slappable = parts.slappable;
    bot.gears = parts.gears;
    bot.stack = parts.stack;
    bot.carrier = parts.carrier;
    // TB_BotBrain::Awake copies this base into the put state, so it has to be in place before the
    // brain is added.
    bot.carrier->m_owningBase = engine::Ref<brainrot::Brainrot_BaseManager>(options.base);
    // The normal state is added to the toggler's list here, separately from the wiring done by
    // AddCarrierParts.
    c.deathToggler->m_killableStates.emplace_back(static_cast<tmpl::CharacterState*>(c.normal));
    bot.deathEvent = &go.AddComponentWith<tmpl::Parkour_DeathEvent>([&](tmpl::Parkour_DeathEvent& d) {
      d.Motor = engine::Ref<engine::CharacterMotor>(c.motor);
      d.m_data = engine::Ref<tmpl::CheckpointParticipant>(c.participant);
      d.StuckDeath = false;
    });
    // The slap gear hangs under the gears object, so it moves with the bot. Its collider, hitbox
    // and gear are made in that order because each refers to the one before.
    engine::GameObject& slapObject = runtime.CreateGameObject("SlapGear", &parts.gearsObject->transform());
    auto& trigger = slapObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetTrigger(true);
      // The trigger starts disabled, so merely carrying the gear touches nobody.
      b.SetEnabled(false);
    });
    auto& hitbox = slapObject.AddComponentWith<brainrot::SlapHitbox>(
        [&](brainrot::SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
    bot.slap = &slapObject.AddComponentWith<brainrot::SlapGear>(
        [&](brainrot::SlapGear& g) { g.m_hitbox = engine::Ref<brainrot::SlapHitbox>(&hitbox); });

    bot.wander = &go.AddComponentWith<tmpl::WanderInZoneAIState>(
        [&](tmpl::WanderInZoneAIState& s) { s.m_zone = engine::Ref<engine::Collider>(options.wanderZone); });
    bot.get = &go.AddComponentWith<TB_GetBrainrotAIState>([&](TB_GetBrainrotAIState& s) {
      // The order of the list is kept, and it has to be the track order that the options promise.
      for (engine::Collider* zone : options.zones) s.m_zones.emplace_back(zone);
      s.m_thisUser = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier);
      s.m_home = engine::Ref<engine::GameObject>(options.home);
      s.m_waitingLine = engine::Ref<engine::GameObject>(options.waitingLine);
      // The brain receives this same source below, so a test that supplies one controls both, and
      // their draws come from a single sequence.
      s.random = options.random;
    });
    // Only the carrier is set here; m_manager is filled in by the brain's Awake.
    bot.put = &go.AddComponentWith<brainrot::PutBrainrotAIState>(
        [&](brainrot::PutBrainrotAIState& s) { s.m_user = engine::Ref<brainrot::BrainrotCarrier>(bot.carrier); });
    // These two references serve twice: TB_BotBrain::Start also reads them from this state to
    // attach the slap gear.
    bot.attack = &go.AddComponentWith<g67::SlapAttackAIState>([&](g67::SlapAttackAIState& s) {
      s.m_gearController = engine::Ref<tmpl::GearController>(bot.gears);
      s.slapGear = engine::Ref<brainrot::SlapGear>(bot.slap);
    });
    bot.nothing = &go.AddComponent<tmpl::DoNothingAIState>();
    bot.ai = &go.AddComponentWith<tmpl::AIStateController>([&](tmpl::AIStateController& a) {
      a.m_brain = engine::Ref<tmpl::CharacterBrain>(c.brain);
      a.m_movementStateController = engine::Ref<tmpl::CharacterStateController>(c.controller);
      // The wander state must already exist here, as it is where the controller begins.
      a.SetInitialState(bot.wander);
    });
    bot.brain = &go.AddComponentWith<TB_BotBrain>([&](TB_BotBrain& b) {
      // The controller and the five states are mandatory: if one is missing, the brain's Awake
      // logs an error and adds no transitions. The toggler, death state and random source may be
      // null, in which case the bot counts as alive, no death report ends a hunt, or the default
      // source is used.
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
  // The result holds plain pointers that own nothing, so they dangle once the bot's object is
  // destroyed.
  return bot;
}

}  // namespace tsunami
