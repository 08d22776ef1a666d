#pragma once
// The trigger of a slap gear. Every collider entering it while it is on is
// slapped, except the owner's own and colliders with no registered
// receiver: the receiver gets ReceiveSlap(direction × m_hitStrength), the
// direction being the owner's forward plus 0.2 up, normalised. Each slap
// writes "game slap <target> attacker=<owner>".

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace brainrot {

class SlapHitbox : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // The push a slap of this hitbox gives now.
  engine::Vec3 PushForce() const;
  void SetOn(bool on);

  engine::Ref<engine::Collider> Owner;
  float m_hitStrength = 10.0f;
  // Disabled while idle.
  engine::Ref<engine::Collider> Hitbox;

  static constexpr float kUpLift = 0.2f;
};

}  // namespace brainrot
