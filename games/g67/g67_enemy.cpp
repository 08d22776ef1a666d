/*
 * Slides an enemy along its local z while its moving flag is set; the flag follows a shared event
 * between OnEnable and OnDisable.
 */
#include "games/g67/g67_enemy.h"

#include "engine/core/game_object.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_EnemyEvents", &G67_EnemyEvents::ResetStatics};
}  // namespace

// Leaves moving_ unconnected: its handler would be bound to the source object, and the copy
// connects itself in OnEnable.
G67_Enemy::G67_Enemy(const G67_Enemy& other)
    : engine::Component(other),
      _data(other._data),
      _type(other._type),
      _speed(other._speed),
      _damage(other._damage),
      _name(other._name),
      _level(other._level),
      isMoving(other.isMoving) {}

void G67_Enemy::Awake() {
  if (const G67_EnemyData* data = _data.get()) {
    _speed = data->_speed;
    _damage = data->_damage;
    _name = data->_name;
    _type = data->_type;
    _level = data->_level;
  }
}

void G67_Enemy::OnEnable() {
  moving_ = G67_EnemyEvents::EnemiesMoving.Connect([this](bool moving) { SetMoving(moving); });
}

void G67_Enemy::OnDisable() { moving_.Disconnect(); }

void G67_Enemy::Update() {
  if (!isMoving) return;
  engine::Transform& t = transform();
  glm::vec3 p = t.localPosition();
  // Scaled by frame time: speed 5 over a 0.02 s frame adds 0.1.
  p.z += engine::Time::deltaTime() * _speed;
  t.SetLocalPosition(p);
}

}  // namespace g67
