#pragma once
// Makes the 67 player slappable: a Slappable on its capsule and the slap
// wiring (normal movement, truss climbing, death and the ragdoll) in place of
// the racer's standard one, so that a bot's slap throws it. The ragdoll is one
// body under the player (a sphere, posed by the player while it walks); while
// it flies the player's capsule is off, and when it ends the player stands up
// where the body came to rest. The shielded player is never thrown (the
// Slappable ignores slaps on the tagged player while the shield is on).
//
// Spawn the player with TemplateCharacterOptions::parkour and
// standardWiring = false, tag it "Player", then call AddG67PlayerSlap before
// its first frame (inside or after the Build that made it). The death toggler
// keeps the racer's deadly contacts (a Parkour_DeathEvent on the normal
// state's wall hits); the checkpoint manager's respawn clears it.

#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slap_character_state_setup.h"
#include "brainrot/slap/slappable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "template/course/template_character.h"
#include "template/parkour/parkour_death_event.h"

namespace g67 {

// Turns the player's capsule off while its ragdoll flies and, when it ends,
// puts the player where the body lies and the body back under the player.
class G67_PlayerRagdollBody : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<brainrot::RagdollState> m_ragdoll;
  engine::Ref<engine::Rigidbody> m_body;
  engine::Vec3 m_bodyOffset{0.0f, 1.0f, 0.0f};  // the body's rest place under the player, m

 private:
  void OnRagdollChanged(bool on);

  engine::ScopedConnection connection_;
};

struct G67_PlayerSlap {
  brainrot::Slappable* slappable = nullptr;
  brainrot::RagdollState* ragdoll = nullptr;
  brainrot::SlapCharacterStateSetup* setup = nullptr;
  engine::Rigidbody* body = nullptr;
  tmpl::Parkour_DeathEvent* deathEvent = nullptr;  // the racer's deadly contacts, falls and stuck check
};

G67_PlayerSlap AddG67PlayerSlap(engine::Runtime& runtime, const tmpl::TemplateCharacter& player);

}  // namespace g67
