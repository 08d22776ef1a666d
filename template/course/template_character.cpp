/*
 * Builds one character object inside a single Runtime::Build and hands back pointers to its parts.
 * Parts are added in dependency order: motor and brain, mesh, states, the controller that refers
 * to them, and last the wiring that joins the states with transitions. Two options steer the
 * result: `parkour` picks the racer's parts, and `standardWiring` decides whether transitions are
 * added here or left to the caller. JetpackWiring adds its own pair of transitions when it awakes.
 */
#include "template/course/template_character.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "template/course/role_colors.h"

namespace tmpl {

void JetpackWiring::Awake() {
  CharacterStateController* controller = StateController.Get();
  NormalMovementState* normal = m_normalMovement.Get();
  JetpackState* jetpack = m_jetpack.Get();
  // With one of the three missing, neither transition is added, so there is no way into the
  // jetpack state that lacks a way out.
  if (!controller || !normal || !jetpack) {
    engine::Log::Error(name(),
                       "jetpack wiring needs the controller, the normal and the jetpack state");
    return;
  }
  const engine::Ref<JetpackState> state(jetpack);
  // The conditions hold a Ref, not the raw pointer, because they are tested long after Awake. If
  // the state is gone, this one answers false and the one below answers true, so the controller is
  // steered back to normal movement.
  controller->AddTransition(*normal, *jetpack, [state] { return state && state->CanFly(); });
  controller->AddTransition(*jetpack, *normal,
                            [state] { return !state || state->ShouldStopFlying(); });
}

namespace {

// Expects `c` to hold the motor, controller and states already, since the references are copied
// from it. Within the function the toggler comes first and the participant second, because later
// parts point at them.
void AddParkourParts(engine::GameObject& go, const TemplateCharacterOptions& options,
                     TemplateCharacter& c) {
  const bool own = !options.standardWiring;
  c.deathToggler = &go.AddComponentWith<DeathToggler>([&](DeathToggler& t) {
    // Under the caller's own wiring the list stays empty here, and adding killable states is left
    // to that wiring.
    if (!own) t.m_killableStates.emplace_back(static_cast<CharacterState*>(c.normal));
  });
  if (!own) {
    c.parkourSetup = &go.AddComponentWith<ParkourPlayerStateSetup>([&](ParkourPlayerStateSetup& s) {
      s.StateController = engine::Ref<CharacterStateController>(c.controller);
      s.m_normalMovement = engine::Ref<NormalMovementState>(c.normal);
      s.m_trussClimbing = engine::Ref<TrussClimbingState>(c.truss);
      s.m_deathState = engine::Ref<ParkourDeathState>(c.parkourDeath);
      s.m_deathToggler = engine::Ref<DeathToggler>(c.deathToggler);
    });
  }
  c.participant = &go.AddComponentWith<CheckpointParticipant>([&](CheckpointParticipant& p) {
    p.m_deathToggler = engine::Ref<DeathToggler>(c.deathToggler);
  });
  go.AddComponentWith<CheckpointTrigger>(
      [&](CheckpointTrigger& t) { t.m_data = engine::Ref<CheckpointParticipant>(c.participant); });
  if (!own) {
    c.deathEvent = &go.AddComponentWith<Parkour_DeathEvent>([&](Parkour_DeathEvent& d) {
      d.Motor = engine::Ref<engine::CharacterMotor>(c.motor);
      d.m_data = engine::Ref<CheckpointParticipant>(c.participant);
    });
  }
  go.AddComponentWith<CheckpointTeleportAction>(
      [&](CheckpointTeleportAction& a) { a.Motor = engine::Ref<engine::CharacterMotor>(c.motor); });
  if (options.lookCamera) {
    go.AddComponentWith<CheckpointCameraAction>([&](CheckpointCameraAction& a) {
      a.m_cam = engine::Ref<engine::FreeLookCamera>(options.lookCamera);
    });
  }
}

}  // namespace

TemplateCharacter SpawnTemplateCharacter(engine::Runtime& runtime,
                                         const TemplateCharacterOptions& options) {
  TemplateCharacter c;
  // The lambda fills `c` by reference, and later steps read the pointers earlier ones stored, so
  // moving a block up can hand a null to a Ref.
  runtime.Build([&] {
    engine::GameObject& go = runtime.CreateGameObject(options.name);
    go.transform().SetPositionAndRotation(options.position, options.rotation);
    c.object = &go;
    c.motor = &go.AddComponentWith<engine::CharacterMotor>(
        [&](engine::CharacterMotor& m) { m.SetInterpolate(options.interpolate); });
    if (options.animator) c.animator = &go.AddComponent<engine::Animator>();

    if (options.player) {
      c.playerBrain = &go.AddComponentWith<PlayerInputBrain>([&](PlayerInputBrain& b) {
        b.m_externalRotationReference = engine::Ref<engine::GameObject>(options.camera);
      });
      c.brain = c.playerBrain;
    } else {
      c.brain = &go.AddComponentWith<AIBrain>([&](AIBrain& b) {
        b.m_externalRotationReference = engine::Ref<engine::GameObject>(options.camera);
      });
    }

    // Stays null for an invisible character, and the normal and jetpack states are then given an
    // empty reference.
    engine::GameObject* meshRoot = nullptr;
    if (options.visible) {
      meshRoot = &runtime.CreateGameObject("Mesh", &go.transform());
      meshRoot->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
      auto material = runtime.Service<engine::MaterialLibrary>().Get(options.material);
      // This colours the shared material, not one renderer, so characters that need different
      // colours need different material names, as the player and bot defaults have.
      material->SetColor(options.color);
      auto& renderer = meshRoot->AddComponent<engine::MeshRenderer>();
      renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Capsule));
      renderer.SetSharedMaterial(material);
    }

    c.meshRoot = meshRoot;
    c.normal = &go.AddComponentWith<NormalMovementState>(
        [&](NormalMovementState& s) { s.MeshRoot = engine::Ref<engine::GameObject>(meshRoot); });
    c.truss = &go.AddComponent<TrussClimbingState>();
    // Exactly one death state is added. A racer with standard wiring gets ParkourDeathState and
    // leaves `c.death` null; a racer with its own wiring gets the plain DeathState and leaves
    // `c.parkourDeath` null.
    if (options.parkour && options.standardWiring) {
      c.parkourDeath = &go.AddComponent<ParkourDeathState>();
    } else {
      c.death = &go.AddComponent<DeathState>();
    }
    if (options.jetpack) {
      c.jetpack = &go.AddComponentWith<JetpackState>(
          [&](JetpackState& s) { s.m_skinComponents = engine::Ref<engine::GameObject>(meshRoot); });
      c.fuel = &go.AddComponent<JetpackFuel>();
      // Set afterwards because the tank is created after the state that burns from it.
      c.jetpack->fuel = engine::Ref<JetpackFuel>(c.fuel);
    }

    c.controller =
        &go.AddComponentWith<CharacterStateController>([&](CharacterStateController& sc) {
          sc.m_brain = engine::Ref<CharacterBrain>(c.brain);
          sc.m_blackboard.Motor = engine::Ref<engine::CharacterMotor>(c.motor);
          sc.m_blackboard.Animator = engine::Ref<engine::Animator>(c.animator);
          sc.m_blackboard.m_trussLayer = options.trussLayer;
          // The initial state must exist by now, which is why the controller is added after the
          // states.
          sc.SetInitialState(c.normal);
        });
    // Parkour is tested first, so a racer never gets CharacterStateSetup as well. With neither
    // option set, no set-up component is added and `c.setup` stays null.
    if (options.parkour) {
      AddParkourParts(go, options, c);
    } else if (options.standardWiring) {
      c.setup = &go.AddComponentWith<CharacterStateSetup>([&](CharacterStateSetup& s) {
        s.StateController = engine::Ref<CharacterStateController>(c.controller);
        s.m_normalMovement = engine::Ref<NormalMovementState>(c.normal);
        s.m_trussClimbing = engine::Ref<TrussClimbingState>(c.truss);
        s.m_deathState = engine::Ref<DeathState>(c.death);
      });
    }
    // Keep this after the set-up blocks above, as transition order decides which condition is
    // tested first. It applies to racers too.
    if (options.jetpack && options.standardWiring) {
      go.AddComponentWith<JetpackWiring>([&](JetpackWiring& w) {
        w.StateController = engine::Ref<CharacterStateController>(c.controller);
        w.m_normalMovement = engine::Ref<NormalMovementState>(c.normal);
        w.m_jetpack = engine::Ref<JetpackState>(c.jetpack);
      });
    }
  });
  return c;
}

}  // namespace tmpl
