#pragma once
// A gear with an action on the action button, gated by a cooldown: Use runs
// GearAction and then cools for m_cooldown seconds of gear ticks, during
// which further uses are ignored. Kinds with their own action (a slap, a
// swing of a pickaxe) override GearAction and call the base first for the
// sound and the animation; OnAdded overrides call the base first too.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "template/gear/gear.h"

namespace tmpl {

class ActionGear : public Gear {
 public:
  float m_cooldown = 0.5f;  // seconds
  std::string ActionName = "GearAction";

  bool cooling() const { return cooling_; }
  float remaining() const { return remaining_; }
  bool ownerIsPlayer() const { return ownerIsPlayer_; }
  engine::GameObject* owner() const { return owner_.Get(); }

  // Marks the gear as using the action button and notes its owner (the
  // character holding it) and whether that is the player.
  void OnAdded() override;
  // The base tick, then TickCooldown.
  void Tick(float deltaTime) override;
  void Use() override;
  // Counts the cooldown down; the gear can be used again once it reaches 0.
  // For kinds whose Tick does not call the base.
  void TickCooldown(float deltaTime);

  // The character a hit of this gear on the collider lands on (its
  // ColliderOwner, or the motor whose capsule it is); none for a collider of
  // no character and for the gear's own wearer, whom its hits never touch.
  engine::GameObject* HitCharacter(const engine::Collider& hit) const;

  // The player hears the swing sound; the remembered animator cross-fades to
  // ActionName in 0.1 s (nothing plays without one).
  virtual void GearAction();

  static constexpr float kActionFadeSeconds = 0.1f;

 protected:
  ActionGear() = default;

 private:
  bool cooling_ = false;
  float remaining_ = 0.0f;
  bool ownerIsPlayer_ = false;
  engine::Ref<engine::GameObject> owner_;
};

}  // namespace tmpl
