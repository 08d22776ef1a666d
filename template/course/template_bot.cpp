#include "template/course/template_bot.h"

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "template/course/test_course.h"

namespace tmpl {

TemplateBot SpawnTemplateBot(engine::Runtime& runtime, const TemplateBotOptions& options) {
  TemplateCharacterOptions characterOptions;
  characterOptions.name = options.name;
  characterOptions.position = options.position;
  characterOptions.rotation = options.rotation;
  characterOptions.player = false;
  characterOptions.trussLayer = options.trussLayer;
  characterOptions.interpolate = options.interpolate;
  characterOptions.visible = options.visible;
  characterOptions.material = options.material;
  characterOptions.color = options.color;
  characterOptions.parkour = options.parkour;

  TemplateBot bot;
  bot.character = SpawnTemplateCharacter(runtime, characterOptions);
  // No camera: a bot faces where it walks, and so does its look-ahead box.
  bot.character.normal->OrientationMethod = OrientationMode::TowardsMovement;
  runtime.Build([&] {
    engine::GameObject& go = *bot.character.object;

    // The look-ahead box: a kinematic trigger carried in front of the bot.
    // Its listener looks for deadly obstacles, never for characters: the box
    // sits on the character layer and pairs with nothing on it, so a crowd's
    // boxes and capsules make no pairs with each other (for characters on
    // that layer, as the course scene puts them).
    engine::GameObject& box = runtime.CreateGameObject("LookAhead", &go.transform());
    box.SetLayer(kCharacterLayer);
    box.transform().SetLocalPosition({0.0f, 1.0f, 1.5f});
    box.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    box.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetTrigger(true);
      c.SetSize({0.8f, 1.0f, 1.0f});
      c.SetTriggerMask(engine::kAllLayers & ~engine::LayerBit(kCharacterLayer));
    });
    bot.lookAhead = &box.AddComponent<frame::TriggerRelay>();

    bot.followWaypoints = &go.AddComponentWith<FollowWaypointsAIState>([&](auto& s) {
      s.m_currentWaypoint = engine::Ref<Waypoint>(options.startWaypoint);
      s.m_triggerBox = engine::Ref<frame::TriggerRelay>(bot.lookAhead);
    });
    bot.wanderAround = &go.AddComponent<WanderAroundAIState>();
    bot.doNothing = &go.AddComponent<DoNothingAIState>();
    if (options.zone) {
      bot.wanderInZone = &go.AddComponentWith<WanderInZoneAIState>(
          [&](auto& s) { s.m_zone = engine::Ref<engine::Collider>(options.zone); });
    }
    bot.ai = &go.AddComponentWith<AIStateController>([&](AIStateController& c) {
      c.m_brain = engine::Ref<CharacterBrain>(bot.character.brain);
      c.m_movementStateController = engine::Ref<CharacterStateController>(bot.character.controller);
      c.SetInitialState(bot.followWaypoints);
    });
    if (options.parkour) {
      go.AddComponentWith<CheckpointWaypointAction>([&](CheckpointWaypointAction& a) {
        a.m_followWaypoints = engine::Ref<FollowWaypointsAIState>(bot.followWaypoints);
      });
      bot.parkourWiring = &go.AddComponentWith<ParkourBotStateSetup>([&](auto& w) {
        w.StateController = engine::Ref<AIStateController>(bot.ai);
        w.m_followWps = engine::Ref<FollowWaypointsAIState>(bot.followWaypoints);
        w.m_wanderAround = engine::Ref<WanderAroundAIState>(bot.wanderAround);
        w.m_doNothing = engine::Ref<DoNothingAIState>(bot.doNothing);
        w.m_deathToggler = engine::Ref<DeathToggler>(bot.character.deathToggler);
      });
    } else if (options.standardWiring) {
      bot.wiring = &go.AddComponentWith<WaypointWanderStateSetup>([&](auto& w) {
        w.StateController = engine::Ref<AIStateController>(bot.ai);
        w.m_followWps = engine::Ref<FollowWaypointsAIState>(bot.followWaypoints);
        w.m_wanderAround = engine::Ref<WanderAroundAIState>(bot.wanderAround);
      });
    }
  });
  return bot;
}

}  // namespace tmpl
