#pragma once
// A complete template character for the course, the tests and the
// benchmarks: motor, brain, state controller with its blackboard, the
// normal, truss and death states under the standard set-up, and optionally
// a jetpack (state, tank and its two transitions after the standard ones:
// normal -> jetpack on CanFly, jetpack -> normal on ShouldStopFlying).
//
// A mini-game wires its own player the same way:
//   1. on one object: CharacterMotor, a brain, the CharacterState
//      components, a CharacterStateController whose m_brain and blackboard
//      (Motor, Animator, m_trussLayer, m_killTag) are set and whose initial
//      state is chosen with SetInitialState;
//   2. a wiring component created after them (CharacterStateSetup or the
//      game's own) that adds the transitions in its Awake;
//   3. all of it inside one Runtime::Build, so that every Awake sees the
//      finished object. The controller initialises the states and enters
//      the initial state at its Start.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"
#include "template/character/character_brain.h"
#include "template/character/character_state_controller.h"
#include "template/course/role_colors.h"
#include "template/parkour/check_stuck_component.h"
#include "template/parkour/checkpoint_actions.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/parkour/parkour_death_event.h"
#include "template/parkour/parkour_death_state.h"
#include "template/parkour/parkour_state_setup.h"
#include "template/states/character_state_setup.h"
#include "template/states/death_state.h"
#include "template/states/jetpack_fuel.h"
#include "template/states/jetpack_state.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climbing_state.h"

namespace tmpl {

// Adds the jetpack's transitions when it awakes (after the standard set-up,
// so that death and truss climbing are tested first).
class JetpackWiring : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<CharacterStateController> StateController;
  engine::Ref<NormalMovementState> m_normalMovement;
  engine::Ref<JetpackState> m_jetpack;
};

struct TemplateCharacterOptions {
  std::string name = "Player";
  engine::Vec3 position{0.0f};
  engine::Quat rotation = engine::QuatIdentity;
  // PlayerInputBrain when true, AIBrain otherwise.
  bool player = true;
  bool jetpack = false;
  engine::LayerMask trussLayer = 0;
  // The camera the input follows (none: world forward).
  engine::GameObject* camera = nullptr;
  bool interpolate = true;
  // A capsule mesh under the character (also its crouch MeshRoot) in this
  // shared material and colour.
  bool visible = true;
  std::string material = "CourseCharacter";
  engine::Color color = RoleColors::kPlayer;
  // An Animator on the character, in the blackboard (no controller until a
  // state installs one).
  bool animator = false;
  // A checkpoint-course racer: the parkour death state and wiring in place
  // of the standard ones, with its death toggler (the normal state's wall
  // hits can kill), participant, checkpoint trigger, death events and the
  // teleport action (and the camera action given a look-around camera).
  bool parkour = false;
  engine::FreeLookCamera* lookCamera = nullptr;
  // False: no state wiring (standard, parkour or jetpack) and the plain
  // DeathState. A racer keeps its participant, checkpoint trigger, death
  // toggler and respawn actions but gets neither the parkour death state
  // nor death events: when it dies and comes back is the caller's wiring's,
  // added (with JetpackWiring after it) before the character's first frame.
  bool standardWiring = true;
};

struct TemplateCharacter {
  engine::GameObject* object = nullptr;
  engine::CharacterMotor* motor = nullptr;
  engine::GameObject* meshRoot = nullptr;  // with options.visible
  engine::Animator* animator = nullptr;    // with options.animator
  CharacterBrain* brain = nullptr;
  PlayerInputBrain* playerBrain = nullptr;  // null for bots
  CharacterStateController* controller = nullptr;
  CharacterStateSetup* setup = nullptr;  // null for parkour racers and own wirings
  NormalMovementState* normal = nullptr;
  TrussClimbingState* truss = nullptr;
  DeathState* death = nullptr;  // null for parkour racers of the standard wiring
  // Parkour racers only (the first two and the death events only with the
  // standard wiring).
  ParkourDeathState* parkourDeath = nullptr;
  ParkourPlayerStateSetup* parkourSetup = nullptr;
  DeathToggler* deathToggler = nullptr;
  CheckpointParticipant* participant = nullptr;
  Parkour_DeathEvent* deathEvent = nullptr;
  JetpackState* jetpack = nullptr;  // with options.jetpack
  JetpackFuel* fuel = nullptr;

  CharacterInputHolder& input() const { return *brain->Input(); }
  CharacterState* current() const { return controller->currentState(); }
};

TemplateCharacter SpawnTemplateCharacter(engine::Runtime& runtime,
                                         const TemplateCharacterOptions& options);

}  // namespace tmpl
