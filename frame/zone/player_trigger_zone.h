#pragma once
// Base of the walk-in zones: a trigger volume that reacts when the player's
// character walks in. A character counts when the collider that touches the
// zone carries the player tag (GameConstants::PlayerTag) and belongs to a
// character motor; it reacts once per stay, however long it stays, and again
// only after it has left.
//
// A character leaves when it walks out, and also when it is disabled,
// destroyed or moved away (the physics world raises the exit in each case).
// While the zone itself is switched off it sees no contacts, so it forgets
// who was inside; a character still standing there when the zone comes back
// counts as entering again.
//
//   class TeleportZone : public frame::PlayerTriggerZone {
//     void OnPlayerEnter() override { popup->Show(); }
//   };

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/collider.h"

namespace frame {

class PlayerTriggerZone : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Forgets who was inside; overrides call the base.
  void OnDisable() override;

  // A player's motor came in: calls OnPlayerEnter.
  virtual void OnMotorEnter(engine::CharacterMotor& motor);
  // A player's motor that was inside left.
  virtual void OnPlayerExit(engine::CharacterMotor& /*motor*/) {}
  // The zone's reaction to a player walking in.
  virtual void OnPlayerEnter() {}

  bool IsInside(const engine::CharacterMotor& motor) const;
  std::size_t insideCount() const { return m_insideMotors.size(); }

 protected:
  PlayerTriggerZone() = default;
  // Copies nothing of who is inside.
  PlayerTriggerZone(const PlayerTriggerZone& other) : engine::Component(other) {}

 private:
  struct Inside {
    const engine::CharacterMotor* motor;  // identity
    engine::Ref<engine::CharacterMotor> live;
    const engine::Collider* collider;  // the capsule that came in
  };
  void ForgetDestroyed();

  std::vector<Inside> m_insideMotors;
};

}  // namespace frame
