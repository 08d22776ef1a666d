#pragma once
// A 67 enemy: slides along its parent's +z while moving. Its speed, damage,
// name, type and level come from its data asset when it has one. While
// enabled it follows the enemy manager's moving switch
// (G67_EnemyManager::SetEnemiesMoving).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "games/g67/g67_enemy_type.h"

namespace g67 {

// Objects with this tag hurt the player and the bots and leave at the end
// trigger.
inline constexpr std::string_view kEnemyTag = "Enemy";

// The designer's record of one kind of enemy.
struct G67_EnemyData {
  std::string _name;
  int _level = 1;
  float _speed = 5.0f;   // units per second
  float _damage = 10.0f; // health taken per touch
  G67_EnemyType _type = G67_EnemyType::_67;
};

// Where the enemies hear the moving switch.
struct G67_EnemyEvents {
  static inline engine::Event<bool> EnemiesMoving;
  static void ResetStatics() { EnemiesMoving.Clear(); }
};

class G67_Enemy : public engine::Component {
 public:
  G67_Enemy() = default;
  // A copy (a pooled instance) takes the values, not the subscription.
  G67_Enemy(const G67_Enemy& other);
  G67_Enemy& operator=(const G67_Enemy&) = delete;

  std::shared_ptr<const G67_EnemyData> _data;  // optional
  G67_EnemyType _type = G67_EnemyType::_67;
  float _speed = 5.0f;
  float _damage = 10.0f;
  std::string _name;
  int _level = 1;
  bool isMoving = false;

  void SetMoving(bool moving) { isMoving = moving; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::ScopedConnection moving_;
};

}  // namespace g67
