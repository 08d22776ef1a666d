#pragma once
// The template's own gears: the flying carpet, the gravity coil and the
// speed coil. Each finds the character's states among the children of the
// character holding it (the gear's grandparent) when it is added to a bar.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "template/gear/carpet_movement.h"
#include "template/gear/gear.h"
#include "template/states/add_speed.h"
#include "template/states/normal_movement_state.h"

namespace tmpl {

// Lets the character enter carpet flight while worn.
class CarpetGear : public Gear {
 public:
  engine::Ref<CarpetMovement> m_movement;

  void OnAdded() override;
  void OnEquip() override;
  void OnUnequip() override;
};

// Lowers gravity while worn; the player hears m_boing on every jump. The
// gravity restored is the one read when the gear was added, so wearing it
// again never compounds.
class GravityCoilGear : public Gear {
 public:
  float m_gravityMultiplier = 0.4f;
  engine::AudioClipRef m_boing;

  void OnAdded() override;
  void OnEquip() override;
  void OnUnequip() override;

  NormalMovementState* normalState() const { return normal_.Get(); }
  const engine::Vec3& savedGravity() const { return savedGravity_; }

 private:
  engine::Ref<NormalMovementState> normal_;
  engine::Vec3 savedGravity_{0.0f};
  bool ownerIsPlayer_ = false;
  engine::ScopedConnection jumpSound_;
};

// Adds its AddSpeed boost while worn.
class SpeedCoilGear : public Gear {
 public:
  AddSpeed m_addSpeedComponent;
  engine::AudioClipRef m_equipSound;

  void OnAdded() override;
  void OnEquip() override;
  void OnUnequip() override;

 private:
  bool ownerIsPlayer_ = false;
};

}  // namespace tmpl
