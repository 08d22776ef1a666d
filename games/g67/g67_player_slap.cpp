/*
 * Builds the parts that let a slap throw the player and puts the player back on its feet
 * afterwards. AddG67PlayerSlap adds the components in one Build, handing later ones those made
 * before, and returns pointers to them. During play G67_PlayerRagdollBody listens to the ragdoll
 * state: at its start the capsule goes off, at its end the capsule comes back and motor and body
 * are moved.
 */
#include "games/g67/g67_player_slap.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/motor/character_motor.h"

namespace g67 {

void G67_PlayerRagdollBody::Awake() {
  brainrot::RagdollState* ragdoll = m_ragdoll.Get();
  if (!ragdoll) {
    engine::Log::Error(name(), "ragdoll body without its ragdoll state");
    return;
  }
  connection_ = ragdoll->OnRagdollChanged.Connect([this](bool on) { OnRagdollChanged(on); });
}

void G67_PlayerRagdollBody::OnRagdollChanged(bool on) {
  engine::CharacterMotor* motor = gameObject().GetComponent<engine::CharacterMotor>();
  if (motor) {
    // Runs on both changes, before the early return below: off as the ragdoll starts, on again as
    // it ends.
    if (engine::CapsuleCollider* capsule = motor->capsule()) capsule->SetEnabled(!on);
  }
  engine::Rigidbody* body = m_body.Get();
  if (on || !body) return;
  // The ragdoll has ended: stand up where the body came to rest.
  const engine::Vec3 rest = body->transform().position() - m_bodyOffset;
  // The resting place was read above, before the body moves: a body at (5, 1, 2) with offset (0,
  // 1, 0) puts the player at (5, 0, 2). Clearing both velocities keeps the throw from carrying on.
  body->SetVelocity(engine::Vec3(0.0f));
  body->SetAngularVelocity(engine::Vec3(0.0f));
  body->transform().SetLocalPosition(m_bodyOffset);
  body->transform().SetLocalRotation(engine::QuatIdentity);
  if (motor) motor->SetPosition(rest);
}

G67_PlayerSlap AddG67PlayerSlap(engine::Runtime& runtime, const tmpl::TemplateCharacter& player) {
  G67_PlayerSlap out;
  // When a part is missing nothing is added and the result's pointers stay null, so a caller can
  // test them.
  if (!player.object || !player.motor || !player.controller || !player.normal || !player.truss ||
      !player.death || !player.deathToggler || !player.participant) {
    engine::Log::Error("G67_PlayerSlap",
                       "the player must be a racer spawned without the standard wiring; not slappable");
    return out;
  }
  runtime.Build([&] {
    engine::GameObject& go = *player.object;
    player.deathToggler->m_killableStates.emplace_back(static_cast<tmpl::CharacterState*>(player.normal));
    out.deathEvent = &go.AddComponentWith<tmpl::Parkour_DeathEvent>([&](tmpl::Parkour_DeathEvent& d) {
      d.Motor = engine::Ref<engine::CharacterMotor>(player.motor);
      d.m_data = engine::Ref<tmpl::CheckpointParticipant>(player.participant);
    });
    // One offset serves both the child's place and m_bodyOffset; were they to differ, standing up
    // would shift the player.
    const engine::Vec3 offset(0.0f, 1.0f, 0.0f);
    engine::GameObject& bodyObject = runtime.CreateGameObject("RagdollBody", &go.transform());
    bodyObject.transform().SetLocalPosition(offset);
    auto& sphere = bodyObject.AddComponentWith<engine::SphereCollider>([](engine::SphereCollider& c) {
      c.SetRadius(0.4f);
      // The sphere starts off and the body kinematic; the ragdoll state receives both below.
      c.SetEnabled(false);
    });
    out.body = &bodyObject.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    out.ragdoll = &go.AddComponentWith<brainrot::RagdollState>([&](brainrot::RagdollState& r) {
      r.m_ragdollRigidbodies.emplace_back(out.body);
      r.m_ragdollCollider.emplace_back(&sphere);
    });
    go.AddComponentWith<G67_PlayerRagdollBody>([&](G67_PlayerRagdollBody& b) {
      b.m_ragdoll = engine::Ref<brainrot::RagdollState>(out.ragdoll);
      b.m_body = engine::Ref<engine::Rigidbody>(out.body);
      b.m_bodyOffset = offset;
    });
    out.slappable = &go.AddComponentWith<brainrot::Slappable>([&](brainrot::Slappable& s) {
      s.m_collider = engine::Ref<engine::Collider>(player.motor->capsule());
    });
    // Comes last because it needs the ragdoll and the slappable made above.
    out.setup = &go.AddComponentWith<brainrot::SlapCharacterStateSetup>([&](brainrot::SlapCharacterStateSetup& s) {
      s.StateController = engine::Ref<tmpl::CharacterStateController>(player.controller);
      s.m_normalMovement = engine::Ref<tmpl::NormalMovementState>(player.normal);
      s.m_trussClimbing = engine::Ref<tmpl::TrussClimbingState>(player.truss);
      s.m_deathState = engine::Ref<tmpl::CharacterState>(player.death);
      s.m_deathToggler = engine::Ref<tmpl::DeathToggler>(player.deathToggler);
      s.m_ragdoll = engine::Ref<brainrot::RagdollState>(out.ragdoll);
      s.m_slappableComponent = engine::Ref<brainrot::Slappable>(out.slappable);
    });
  });
  return out;
}

}  // namespace g67
