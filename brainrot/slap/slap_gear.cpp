/*
 * Opens a hitbox on each gear action and counts it closed again in Tick. HitboxOn and
 * m_hitboxTimer track the open window, while the hitbox's collider is what gets switched;
 * CloseHitbox resets them together and may be called when already closed.
 */
#include "brainrot/slap/slap_gear.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace brainrot {

void SlapGear::OnAdded() {
  tmpl::ActionGear::OnAdded();
  if (engine::GameObject* character = Character()) {
    m_owningCollider = engine::Ref<engine::Collider>(character->GetComponent<engine::Collider>());
  }
  if (SlapHitbox* hitbox = m_hitbox.Get()) hitbox->Owner = m_owningCollider;
}

void SlapGear::Tick(float deltaTime) {
  tmpl::ActionGear::Tick(deltaTime);
  if (!HitboxOn) return;
  m_hitboxTimer -= deltaTime;
  if (m_hitboxTimer <= 0.0f) CloseHitbox();
}

void SlapGear::GearAction() {
  tmpl::ActionGear::GearAction();
  if (m_useOverrideAction) {
    if (engine::Animator* anim = animator()) {
      anim->CrossFadeInFixedTime(ActionName, kOverrideFadeSeconds, m_overrideMaskIndex);
    }
  }
  if (SlapHitbox* hitbox = m_hitbox.Get()) hitbox->SetOn(true);
  HitboxOn = true;
  // An action during an open window restarts it: with 0.2 s left of 0.5 s, the timer returns to
  // 0.5 s.
  m_hitboxTimer = m_hitboxCooldown;
}

void SlapGear::OnUnequip() {
  tmpl::ActionGear::OnUnequip();
  CloseHitbox();
}

void SlapGear::CloseHitbox() {
  if (SlapHitbox* hitbox = m_hitbox.Get()) hitbox->SetOn(false);
  HitboxOn = false;
  m_hitboxTimer = 0.0f;
}

}  // namespace brainrot
