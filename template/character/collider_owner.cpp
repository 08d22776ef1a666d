/*
 * Resolves a collider to its character, letting an explicit marker take precedence over the motor.
 */
#include "template/character/collider_owner.h"

#include "engine/motor/character_motor.h"

namespace tmpl {

engine::GameObject* ColliderOwner::CharacterOf(const engine::Collider& collider) {
  if (const auto* marker = collider.gameObject().GetComponent<ColliderOwner>()) {
    if (engine::GameObject* owner = marker->m_owner.Get()) return owner;
    // Searches upwards from the marker, so a limb finds the motor of its own hierarchy.
    auto* motor = marker->gameObject().GetComponentInParent<engine::CharacterMotor>();
    return motor ? &motor->gameObject() : nullptr;
  }
  if (engine::CharacterMotor* motor = collider.characterMotor()) return &motor->gameObject();
  return nullptr;
}

}  // namespace tmpl
