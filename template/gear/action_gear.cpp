/*
 * Runs a gear's action behind a cooldown that is counted in ticks. Use starts the cooldown and
 * Tick runs it down, while OnAdded records the owner that GearAction and HitCharacter later rely
 * on.
 */
#include "template/gear/action_gear.h"

#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "template/character/collider_owner.h"

namespace tmpl {

void ActionGear::OnAdded() {
  Gear::OnAdded();
  hasActionClick = true;
  owner_ = Character();
  ownerIsPlayer_ = owner_ && owner_->CompareTag(frame::GameConstants::PlayerTag);
}

void ActionGear::Tick(float deltaTime) {
  Gear::Tick(deltaTime);
  TickCooldown(deltaTime);
}

void ActionGear::TickCooldown(float deltaTime) {
  if (!cooling_) return;
  remaining_ -= deltaTime;
  // With 0.5 seconds and ticks of 0.2, remaining_ goes 0.3, 0.1, -0.1: the third tick frees the
  // gear.
  if (remaining_ <= 0.0f) cooling_ = false;
}

void ActionGear::Use() {
  if (cooling_) return;
  // The action runs before cooling_ is set, so an override still sees cooling() as false.
  GearAction();
  cooling_ = true;
  remaining_ = m_cooldown;
}

engine::GameObject* ActionGear::HitCharacter(const engine::Collider& hit) const {
  engine::GameObject* character = ColliderOwner::CharacterOf(hit);
  return character == owner_.Get() ? nullptr : character;
}

void ActionGear::GearAction() {
  if (ownerIsPlayer_) {
    if (auto* audio = frame::AudioManager::Instance()) audio->PlaySwingSound();
  }
  if (engine::Animator* anim = animator()) {
    anim->CrossFadeInFixedTime(ActionName, kActionFadeSeconds);
  }
}

}  // namespace tmpl
