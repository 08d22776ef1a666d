#pragma once
// Tells which character a collider belongs to, for gears and hitboxes that
// hit colliders: a character made of several colliders (limbs of a ragdoll,
// a carried stack, a hitbox of its own) puts a ColliderOwner naming itself
// on the object of each, so that a hit on any of them lands on the
// character and a gear can tell its wearer's own colliders apart.
//
//   if (engine::GameObject* hit = ColliderOwner::CharacterOf(other)) ...

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace tmpl {

class ColliderOwner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_owner;

  // The character of the ColliderOwner on the collider's object; without
  // one, the object of the character motor whose capsule the collider is;
  // else none. A marker whose owner is unset or destroyed names none.
  static engine::GameObject* CharacterOf(const engine::Collider& collider);
};

}  // namespace tmpl
