// Six 67 bots on map 1's waypoint loop: each a parkour template bot tagged
// "Bot" with the slap gear on its gear controller, the follow, loot and
// hide states, an enemy detector ahead of it, its health and speed, the
// brain, and a look the level set-up skins at random.

#include <string>

#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/render/material_library.h"
#include "games/g67/g67_bot_ai_states.h"
#include "games/g67/g67_bot_brain.h"
#include "games/g67/g67_bot_heal.h"
#include "games/g67/g67_bot_speed.h"
#include "games/g67/g67_dollar_pickup.h"
#include "games/g67/g67_slap_attack_ai_state.h"
#include "games/g67/g67_tags.h"
#include "games/g67/scene/g67_bot_look.h"
#include "games/g67/scene/g67_scene_build.h"
#include "template/course/template_bot.h"
#include "template/course/test_course.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"

namespace g67::scene {

namespace {
constexpr engine::Color kBlood{0.8f, 0.0f, 0.05f, 1.0f};
constexpr engine::Color kBotColor{0.95f, 0.5f, 0.15f, 1.0f};
}  // namespace

// Needs the map's waypoints, pickups and hide spots, the player, and the checkpoint manager, so
// BuildRun calls it after all of them. Each pass spawns a template bot, hangs the gear and
// detector objects under it, adds the states and finally the brain that ties them together.
void BuildBots(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  // The first waypoint of map 1, which all bots share. The outer list is tested before front() is
  // called on it; without waypoints the bots are given null.
  tmpl::Waypoint* start = build.waypoints.empty() || build.waypoints.front().empty()
                              ? nullptr
                              : build.waypoints.front().front();
  for (std::size_t i = 0; i < build.level.bots.size(); ++i) {
    const G67_BotLayout& layout = build.level.bots[i];
    tmpl::TemplateBotOptions options;
    options.name = layout.name;
    options.position = layout.position;
    options.startWaypoint = start;
    options.parkour = true;
    // One material name per bot, counted from 0, so the default level's Bot1 has G67Bot0.
    options.material = "G67Bot" + std::to_string(i);
    options.color = kBotColor;
    const tmpl::TemplateBot bot = tmpl::SpawnTemplateBot(runtime, options);
    engine::GameObject& go = *bot.character.object;
    go.SetTag(std::string(kBotTag));
    go.SetLayer(tmpl::kCharacterLayer);
    // A 67 bot dies by enemies and falls; crowding round the player is no death.
    if (bot.character.deathEvent) bot.character.deathEvent->StuckDeath = false;
    runtime.Build([&] {
      engine::GameObject& blood = Box(runtime, "Blood", {0.0f, 2.3f, 0.0f}, {0.4f, 0.4f, 0.4f}, kBlood, false,
                                      &go.transform());
      // Hidden from the start; the bot's health component receives it further down.
      blood.SetActive(false);
      Label(runtime, layout.name, {0.0f, 2.6f, 0.0f}, engine::Color{1.0f, 0.9f, 0.6f, 1.0f}, &go.transform());
      engine::GameObject& gearsObject = runtime.CreateGameObject("Gears", &go.transform());
      gearsObject.AddComponent<tmpl::GearSlot>();
      auto& gears = gearsObject.AddComponent<tmpl::GearController>();
      engine::GameObject& gearObject = runtime.CreateGameObject("SlapGear", &gearsObject.transform());
      // The slap's reach: with its centre 1 metre ahead and a depth of 1.5, the box covers z =
      // 0.25 to 1.75 before the gear object and y = 0 to 2. It starts disabled, so the bot hits
      // nothing by merely standing next to someone.
      auto& trigger = gearObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize({1.5f, 2.0f, 1.5f});
        c.SetCenter({0.0f, 1.0f, 1.0f});
        c.SetTrigger(true);
        c.SetEnabled(false);
      });
      // Collider, hitbox and gear are created in this order because each one holds a reference to
      // the one before; the brain later takes the gear.
      auto& hitbox = gearObject.AddComponentWith<brainrot::SlapHitbox>(
          [&](brainrot::SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
      auto& gear = gearObject.AddComponentWith<brainrot::SlapGear>(
          [&](brainrot::SlapGear& g) { g.m_hitbox = engine::Ref<brainrot::SlapHitbox>(&hitbox); });
      engine::GameObject& eye = runtime.CreateGameObject("EnemyDetector", &go.transform());
      // A child of the bot, so the detector turns with it and stays 3 metres ahead.
      eye.transform().SetLocalPosition({0.0f, 0.0f, 3.0f});
      auto& detector = eye.AddComponentWith<G67_EnemyDetector>([&](G67_EnemyDetector& d) {
        // Left alone when no threat tag is set, which keeps the detector's own default.
        if (!build.botThreatTag.empty()) d.enemyTag = build.botThreatTag;
      });
      engine::GameObject* player = build.player.object;
      auto& attack = go.AddComponentWith<SlapAttackAIState>(
          [&](SlapAttackAIState& s) { s.m_player = engine::Ref<engine::GameObject>(player); });
      auto& follow = go.AddComponentWith<G67_FollowPlayerAIState>(
          [&](G67_FollowPlayerAIState& s) { s.m_player = engine::Ref<engine::GameObject>(player); });
      auto& loot = go.AddComponentWith<G67_LootCashAIState>([&](G67_LootCashAIState& s) {
        s.m_user = engine::Ref<engine::GameObject>(&go);
        // The lanes' pickups; the lobby's are the player's start money.
        for (G67_DollarPickup* d : build.pickups) {
          // The test looks at z alone, so it takes lane pickups of both maps. With laneStartZ at
          // 0, one at z = 15 is listed and one at z = -9.4 is not.
          if (d->transform().position().z >= build.level.maps.front().laneStartZ) s.listCash.emplace_back(d);
        }
      });
      // Shares the detector with the brain, so both react to the same sightings.
      auto& hide = go.AddComponentWith<G67_HideAIState>([&](G67_HideAIState& s) {
        s.m_user = engine::Ref<engine::GameObject>(&go);
        s._CheckEnemy = engine::Ref<G67_EnemyDetector>(&detector);
        for (G67_HideSpot* spot : build.hideSpots) s._placesCanHide.emplace_back(spot);
      });
      go.AddComponentWith<G67_BotSpeed>([&](G67_BotSpeed& s) {
        s._normalMovement = engine::Ref<tmpl::NormalMovementState>(bot.character.normal);
      });
      // The hook replaces the health component entirely, so a game that sets it has to add its own
      // and make use of the blood object itself.
      if (build.addBotHealth) {
        build.addBotHealth(build, bot, blood);
      } else {
        go.AddComponentWith<G67_BotHeal>([&](G67_BotHeal& h) {
          h._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
          h._graphic = engine::Ref<engine::GameObject>(bot.character.meshRoot);
          h._bloodPartical = engine::Ref<engine::GameObject>(&blood);
          h._data = engine::Ref<tmpl::CheckpointParticipant>(bot.character.participant);
        });
      }
      // Added after the states, gear and detector, because it refers to all of them.
      go.AddComponentWith<G67_BotBrain>([&](G67_BotBrain& b) {
        b.StateController = engine::Ref<tmpl::AIStateController>(bot.ai);
        b.m_followWaypoint = engine::Ref<tmpl::FollowWaypointsAIState>(bot.followWaypoints);
        b.m_gearController = engine::Ref<tmpl::GearController>(&gears);
        b.slapGear = engine::Ref<brainrot::SlapGear>(&gear);
        b._player = engine::Ref<engine::GameObject>(player);
        b._bot = engine::Ref<engine::GameObject>(&go);
        b.m_attackState = engine::Ref<SlapAttackAIState>(&attack);
        b.m_followPlayer = engine::Ref<G67_FollowPlayerAIState>(&follow);
        b.m_lootItemState = engine::Ref<G67_LootCashAIState>(&loot);
        b.m_hideState = engine::Ref<G67_HideAIState>(&hide);
        b._CheckEnemy = engine::Ref<G67_EnemyDetector>(&detector);
      });
      go.AddComponentWith<G67_BotLook>([&](G67_BotLook& l) {
        l.m_skins = build.skins;
        // Without a mesh root m_body stays empty, and ApplySkin returns early.
        if (bot.character.meshRoot) {
          l.m_body = engine::Ref<engine::MeshRenderer>(bot.character.meshRoot->GetComponentInChildren<engine::MeshRenderer>());
        }
      });
    });
    // Spread along the lane from the start (checkpoints 2 to 7), not all
    // in one crowd at the map's start.
    bot.character.participant->CurrentCheckpointId = 2 + static_cast<int>(i % 6);
    build.bots.push_back(&go);
    // The manager's list holds the participant, while build.bots above holds the whole object for
    // the minimap.
    if (build.checkpointManager) {
      build.checkpointManager->m_bots.emplace_back(bot.character.participant);
    }
  }
}

}  // namespace g67::scene
