#include "template/character/collider_owner.h"

#include "engine/motor/character_motor.h"

namespace tmpl {

engine::GameObject* ColliderOwner::CharacterOf(const engine::Collider& collider) {
  if (const auto* marker = collider.gameObject().GetComponent<ColliderOwner>()) {
    return marker->m_owner.Get();
  }
  if (engine::CharacterMotor* motor = collider.characterMotor()) return &motor->gameObject();
  return nullptr;
}

}  // namespace tmpl
