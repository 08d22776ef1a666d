#pragma once
// An action gear whose swing opens its hitbox for m_hitboxCooldown seconds
// of gear ticks. Added: the wearer's collider (on the gear's grandparent,
// the character) becomes the hitbox's Owner, so the wearer never slaps
// itself. The hitbox also closes when the gear is unequipped, disabled or
// destroyed, since its ticks stop then.

#include "brainrot/slap/slap_hitbox.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "template/gear/action_gear.h"

namespace brainrot {

class SlapGear : public tmpl::ActionGear {
 public:
  void Tick(float deltaTime) override;
  void OnAdded() override;
  void GearAction() override;
  void OnUnequip() override;
  void OnDisable() override { CloseHitbox(); }
  void OnDestroy() override { CloseHitbox(); }

  void CloseHitbox();

  engine::Ref<engine::Collider> m_owningCollider;
  engine::Ref<SlapHitbox> m_hitbox;
  bool m_useOverrideAction = false;
  bool HitboxOn = false;
  float m_hitboxCooldown = 0.5f;  // seconds the hitbox stays on
  float m_hitboxTimer = 0.0f;

  static constexpr float kOverrideFadeSeconds = 0.1f;
};

}  // namespace brainrot
