#pragma once
// The character lies as a physics ragdoll for RagdollDuration seconds after
// a slap. Entering raises OnRagdollChanged(true), turns the ragdoll on (the
// motor and the animator off, the ragdoll bodies dynamic and their
// colliders on) and gives the first body the launch impulse. The timer
// grows by the frame time; once it reaches RagdollDuration IsRagdolled
// clears (the wiring then returns to normal movement). Leaving puts the
// motor where the character now is, turns the ragdoll off and raises
// OnRagdollChanged(false). The bodies are m_ragdollRigidbodies, else those
// of the engine Ragdoll m_ragdoll.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigidbody.h"
#include "template/character/character_state.h"

namespace brainrot {

class RagdollState : public tmpl::CharacterState {
 public:
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  // The motor is off while ragdolled: none of these moves the character.
  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void ComputeVelocity(engine::Vec3&, float) override {}
  void AfterMotorUpdate(float) override {}

  void SetRagdoll(bool on);
  float timer() const { return m_ragdollTimer; }

  std::vector<engine::Ref<engine::Rigidbody>> m_ragdollRigidbodies;
  std::vector<engine::Ref<engine::Collider>> m_ragdollCollider;
  engine::Ref<engine::Ragdoll> m_ragdoll;
  bool IsRagdolled = false;
  engine::Vec3 m_launchForce{0.0f};
  float RagdollDuration = 2.0f;  // seconds
  float m_ragdollTimer = 0.0f;
  engine::Event<bool> OnRagdollChanged;

 private:
  std::vector<engine::Rigidbody*> Bodies() const;
};

}  // namespace brainrot
