#pragma once
// A character that slaps can reach. It registers its collider (m_collider,
// else the first collider on its object) with the SlappableRegistry when it
// awakes and unregisters when destroyed. ReceiveSlap raises OnAttempSlapped
// with the force and plays the punch sound, except on the player (tag
// "Player") while the shield is on.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace brainrot {

struct SlapForceInfo {
  SlapForceInfo(engine::Vec3 force, float stunTime) : m_stunTime(stunTime), m_force(force) {}
  float m_stunTime = 0.0f;
  engine::Vec3 m_force{0.0f};
};

class Slappable : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void ReceiveSlap(const engine::Vec3& force);

  engine::Event<engine::Vec3> OnAttempSlapped;
  engine::Event<> OnSlapped;  // not raised
  engine::Ref<engine::Collider> m_collider;
  engine::Ref<engine::Rigidbody> m_rb;

 private:
  engine::Ref<engine::Collider> registered_;
};

}  // namespace brainrot
