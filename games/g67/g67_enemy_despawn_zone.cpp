/*
 * Sends an enemy that enters the trigger back to its pool with its z reset, and only logs the
 * arrival of the player.
 */
#include "games/g67/g67_enemy_despawn_zone.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "frame/constants/game_constants.h"
#include "games/g67/g67_enemy_pool.h"

namespace g67 {

void G67_EnemyDespawnZone::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() == kEnemyTag) {
    engine::Transform& t = object.transform();
    glm::vec3 p = t.localPosition();
    p.z = 0.0f;
    t.SetLocalPosition(p);
    G67_Enemy* enemy = object.GetComponent<G67_Enemy>();
    G67_EnemyPool* pool = G67_EnemyPool::Instance();
    // An object that has the tag but no enemy component is moved back yet not pooled.
    if (enemy && pool) pool->Release(*enemy);
  } else if (object.tag() == frame::GameConstants::PlayerTag) {
    engine::Log::Debug(gameObject().name(), "the player reached the end trigger");
  }
}

}  // namespace g67
