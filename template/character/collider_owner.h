#pragma once
// Tells which character a collider belongs to, for gears and hitboxes that
// hit colliders: a character made of several colliders (limbs of a ragdoll,
// a carried stack, a hitbox of its own) puts a ColliderOwner naming itself
// on the object of each, so that a hit on any of them lands on the
// character and a gear can tell its wearer's own colliders apart. Left
// unset, a marker names the character motor's object at or above it, so a
// limb needs no owner of its own and a deep copy of a character (whose
// references are not remapped) resolves to the copy.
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

  // For a collider whose object carries a ColliderOwner: its m_owner while
  // that lives, else the object of the character motor at or above the
  // marker, else none. For an unmarked collider: the object of the motor
  // whose capsule it is, else none (an unmarked child of a character, such
  // as a look-ahead trigger, belongs to nobody).
  static engine::GameObject* CharacterOf(const engine::Collider& collider);
};

}  // namespace tmpl
