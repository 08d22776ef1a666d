#pragma once
// The 67 bots' own behaviour states, hide spots and enemy detector.
//
// Follow player: walks at the player (within 2 by 2) and, 2 s after it was
// entered, sets `done` and clears `canFollow`, even when the state was left
// before.
//
// Loot cash: on entering it clears canLoot and aims at the nearest pickup
// (3D distance; hidden pickups count). A pickup more than maxLootDistance,
// or more than 1.5 horizontally or vertically, away is given up at once
// (`looted`, canLoot stays clear so the loot cooldown restarts); one within
// the margins is reached (canLoot set again).
//
// Hide: on entering it scores every spot's random point away from the
// detector (dot of the threat-to-bot and bot-to-point directions at most
// 0.2): 1 / max(distance, 0.1) - 2 × dot, the best wins. With no spot it
// ends at once; with no spot qualifying the target stays at the origin and
// the first update ends it (more than maxHideDistance away). Arrived, it
// waits timeHide, then ends and clears the detector (only this clears it).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "games/g67/g67_dollar_pickup.h"
#include "games/g67/g67_enemy_manager.h"
#include "template/ai/ai_state.h"

namespace g67 {

class G67_HideSpot : public engine::Component {
 public:
  // The spot's position plus a random point of the unit disc × radius on x
  // and z, at the spot's height.
  engine::Vec3 RandomPoint(G67_WaveRandom& random) const;

  float radius = 2.0f;
};

// Set by any object with the threat's tag (the enemy tag unless the scene
// names another, as the tsunami run names its waves') entering or staying
// in its trigger.
class G67_EnemyDetector : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  bool detected = false;
  std::string enemyTag{kEnemyTag};
};

class G67_FollowPlayerAIState : public tmpl::AIState {
 public:
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  engine::Ref<engine::GameObject> m_player;
  float margins = 2.0f;
  float yMargins = 2.0f;
  bool done = false;
  bool canFollow = true;

  static constexpr float kFollowSeconds = 2.0f;

 private:
  engine::Routine FollowRoutine();
};

class G67_LootCashAIState : public tmpl::AIState {
 public:
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  engine::Ref<engine::GameObject> m_user;
  std::vector<engine::Ref<G67_DollarPickup>> listCash;
  float margins = 10.0f;
  float yMargins = 10.0f;
  bool canLoot = true;
  bool looted = false;
  float maxLootDistance = 50.0f;
  engine::Ref<engine::GameObject> target;

  static constexpr float kReach = 1.5f;
};

class G67_HideAIState : public tmpl::AIState {
 public:
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  std::vector<engine::Ref<G67_HideSpot>> _placesCanHide;
  engine::Ref<engine::GameObject> m_user;
  float timeHide = 4.0f;
  bool continueMove = false;
  engine::Vec3 hideTarget{0.0f};
  engine::Ref<G67_EnemyDetector> _CheckEnemy;
  bool isWaiting = false;
  engine::Ref<G67_HideSpot> currentHide;
  float maxHideDistance = 50.0f;
  float margins = 1.0f;
  float yMargins = 1.0f;
  G67_WaveRandom* random = nullptr;

  static constexpr float kAwayLimit = 0.2f;

 private:
  engine::Routine WaitRoutine();
  engine::Vec3 UserPosition() const;
};

}  // namespace g67
