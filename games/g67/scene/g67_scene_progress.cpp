// The 67 run's progress: the wallet, the rebirth with its two confetti
// bursts, the world over the two maps (the enemy pool moves to the chosen
// map's spawn point), the goals' managers and the saved progress.

#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_save_data.h"
#include "games/g67/g67_tele_to_spawn_pos.h"
#include "games/g67/g67_world.h"
#include "games/g67/scene/g67_scene_build.h"

namespace g67::scene {

void BuildProgress(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  build.wallet = &runtime.CreateGameObject("Wallet").AddComponentWith<G67_DollarsManager>([&](G67_DollarsManager& w) {
    w._speed = engine::Ref<G67_CharacterSpeed>(build.speed);
    w._heal = engine::Ref<G67_CharacterHeal>(build.heal);
  });
  // Both bursts are children of the player's transform, so their positions are offsets from the
  // player and they move along with it.
  engine::GameObject& confetti1 =
      Box(runtime, "Confetti1", {0.0f, 3.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, {1.0f, 0.3f, 0.8f, 1.0f}, false,
          &build.player.object->transform());
  engine::GameObject& confetti2 =
      Box(runtime, "Confetti2", {0.0f, 3.5f, 0.0f}, {0.3f, 0.3f, 0.3f}, {0.3f, 1.0f, 0.8f, 1.0f}, false,
          &build.player.object->transform());
  runtime.CreateGameObject("Rebirth").AddComponentWith<G67_Rebirth>([&](G67_Rebirth& r) {
    r._Confetti1 = engine::Ref<engine::GameObject>(&confetti1);
    r._Confetti2 = engine::Ref<engine::GameObject>(&confetti2);
  });
  build.world = &runtime.CreateGameObject("World").AddComponentWith<G67_World>([&](G67_World& w) {
    // The order of build.spawnPoints is kept, so an index into the world's list means the same map
    // as in the build.
    for (engine::GameObject* spawn : build.spawnPoints) w._listPosEnemySpawn.emplace_back(spawn);
    w._enemyPool = engine::Ref<G67_EnemyPool>(build.pool);
    w._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
    // The size of routeStarts also vouches for routeEnds, so the two lists must grow together.
    // With a single route neither map1 nor map2 is set.
    if (build.routeStarts.size() >= 2) {
      w.map1 = {engine::Ref<engine::GameObject>(build.routeStarts[0]), engine::Ref<engine::GameObject>(build.routeEnds[0])};
      w.map2 = {engine::Ref<engine::GameObject>(build.routeStarts[1]), engine::Ref<engine::GameObject>(build.routeEnds[1])};
    }
  });
  // A goal without the teleport component is passed over.
  for (engine::GameObject* goal : build.goals) {
    if (auto* g = goal->GetComponent<G67_TeleToSpawnPos>()) {
      g->_checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
    }
  }
  if (build.heal) build.heal->_checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
  runtime.CreateGameObject("Save").AddComponentWith<G67_SaveData>([&](G67_SaveData& s) { s.keys = build.saveKeys; });
}

}  // namespace g67::scene
