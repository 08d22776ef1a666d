/*
 * Ties the effects of three gears to the add, equip and unequip calls of Gear. OnAdded looks up
 * the character's state component and keeps a reference, which the later calls use to switch the
 * effect on and off. OnAdded must therefore run while the gear already hangs under its character.
 * Each override calls the base version first.
 */
#include "template/gear/gear_kinds.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"

namespace tmpl {

namespace {
// Gives null both when the gear has no character and when the character lacks the component, so
// callers test one result.
template <typename T>
T* FindInCharacter(const Gear& gear) {
  engine::GameObject* character = gear.Character();
  return character ? character->GetComponentInChildren<T>(true) : nullptr;
}

bool IsPlayer(const Gear& gear) {
  engine::GameObject* character = gear.Character();
  return character && character->CompareTag(frame::GameConstants::PlayerTag);
}

void PlayForPlayer(bool player, const engine::AudioClipRef& clip) {
  if (!player || !clip) return;
  if (auto* audio = frame::AudioManager::Instance()) audio->PlaySound(clip, 1.0f);
}
}  // namespace

void CarpetGear::OnAdded() {
  Gear::OnAdded();
  m_movement = FindInCharacter<CarpetMovement>(*this);
}

void CarpetGear::OnEquip() {
  Gear::OnEquip();
  if (CarpetMovement* movement = m_movement.Get()) movement->CanEnterCarpet = true;
}

void CarpetGear::OnUnequip() {
  Gear::OnUnequip();
  if (CarpetMovement* movement = m_movement.Get()) movement->CanEnterCarpet = false;
}

void GravityCoilGear::OnAdded() {
  Gear::OnAdded();
  normal_ = FindInCharacter<NormalMovementState>(*this);
  if (!normal_) {
    engine::Log::Error("GravityCoilGear", "no normal movement state on the character of {}",
                       name());
    return;
  }
  // Read here, before this gear changes it, as the base for both equip and unequip.
  savedGravity_ = normal_->Gravity;
  ownerIsPlayer_ = IsPlayer(*this);
}

void GravityCoilGear::OnEquip() {
  Gear::OnEquip();
  NormalMovementState* normal = normal_.Get();
  if (!normal) return;
  // Multiplies the saved value, not the current one: a saved y of -10 with the multiplier 0.4
  // gives -4 at each equip.
  normal->Gravity = savedGravity_ * m_gravityMultiplier;
  if (ownerIsPlayer_) {
    jumpSound_ = normal->OnJumpPerformed.Connect([this] { PlayForPlayer(true, m_boing); });
  }
}

void GravityCoilGear::OnUnequip() {
  Gear::OnUnequip();
  // Dropping the connection ends the jump sound; the next OnEquip makes a new one.
  jumpSound_ = {};
  if (NormalMovementState* normal = normal_.Get()) normal->Gravity = savedGravity_;
}

void SpeedCoilGear::OnAdded() {
  Gear::OnAdded();
  m_addSpeedComponent.m_normalMovement = FindInCharacter<NormalMovementState>(*this);
  if (!m_addSpeedComponent.m_normalMovement) {
    engine::Log::Error("SpeedCoilGear", "no normal movement state on the character of {}", name());
  }
  ownerIsPlayer_ = IsPlayer(*this);
}

void SpeedCoilGear::OnEquip() {
  Gear::OnEquip();
  m_addSpeedComponent.ApplyBoost();
  PlayForPlayer(ownerIsPlayer_, m_equipSound);
}

void SpeedCoilGear::OnUnequip() {
  Gear::OnUnequip();
  m_addSpeedComponent.RemoveBoost();
}

}  // namespace tmpl
