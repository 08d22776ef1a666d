/*
 * Assembles the carrying half of a character by adding components to its existing object and
 * hanging a small tree of gear objects under it. The parts are made in dependency order, and their
 * pointers go into the result struct, from which later setup callbacks fill their references.
 * Death and ragdoll come first because the slap setup and the two drop components refer to them;
 * the carrier comes before the drops because they call it.
 */
#include "brainrot/carry/carrier_character.h"

#include "brainrot/carry/drop_brainrots_on_death.h"
#include "brainrot/carry/drop_brainrots_on_ragdoll.h"
#include "brainrot/slap/slap_character_state_setup.h"
#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "template/character/character_state_controller.h"
#include "template/gear/gear_slot.h"

namespace brainrot {

CarrierCharacterParts AddCarrierParts(engine::Runtime& runtime, const tmpl::TemplateCharacter& c,
                                      const CarrierCharacterOptions& options) {
  CarrierCharacterParts p;
  engine::GameObject& go = *c.object;
  p.death = &go.AddComponent<tmpl::ParkourDeathState>();
  p.ragdoll = &go.AddComponentWith<RagdollState>([](RagdollState& r) { r.RagdollDuration = 2.0f; });
  p.slappable = &go.AddComponentWith<Slappable>(
      [&](Slappable& s) { s.m_collider = engine::Ref<engine::Collider>(c.motor->capsule()); });
  // The template supplies the controller, movement, climbing and toggler; the death state, ragdoll
  // and slappable are the ones just created, so this call cannot move above them.
  go.AddComponentWith<SlapCharacterStateSetup>([&](SlapCharacterStateSetup& s) {
    s.StateController = engine::Ref<tmpl::CharacterStateController>(c.controller);
    s.m_normalMovement = engine::Ref<tmpl::NormalMovementState>(c.normal);
    s.m_trussClimbing = engine::Ref<tmpl::TrussClimbingState>(c.truss);
    s.m_deathState = engine::Ref<tmpl::CharacterState>(p.death);
    s.m_deathToggler = engine::Ref<tmpl::DeathToggler>(c.deathToggler);
    s.m_ragdoll = engine::Ref<RagdollState>(p.ragdoll);
    s.m_slappableComponent = engine::Ref<Slappable>(p.slappable);
  });
  p.gearsObject = &runtime.CreateGameObject("Gears", &go.transform());
  for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
    runtime.CreateGameObject("Slot", &p.gearsObject->transform())
        .AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) { s.SlotType = type; });
  }
  p.gears = &p.gearsObject->AddComponent<tmpl::GearController>();
  engine::GameObject& stackObject = runtime.CreateGameObject("StackGear", &p.gearsObject->transform());
  // An unset std::function throws when called, so it is tested first; a null result leaves
  // m_equipGraphic as it is.
  engine::GameObject* graphic = options.makeStackGraphic ? options.makeStackGraphic() : nullptr;
  p.stack = &stackObject.AddComponentWith<BrainrotStackGear>([&](BrainrotStackGear& s) {
    if (graphic) s.m_equipGraphic = engine::Ref<engine::GameObject>(graphic);
    s.m_capacity = options.stackCapacity;
  });
  p.carrier = &go.AddComponentWith<BrainrotCarrier>([&](BrainrotCarrier& carrier) {
    carrier.m_gearController = engine::Ref<tmpl::GearController>(p.gears);
    carrier.m_stackedCarrierGear = engine::Ref<BrainrotStackGear>(p.stack);
    carrier.m_deathEvent = engine::Ref<tmpl::ParkourDeathState>(p.death);
  });
  // DropBrainrotsOnDeath reads m_death once, in its Awake, so the reference has to be in place by
  // then; filled later, it would leave the stack on the character at death.
  go.AddComponentWith<DropBrainrotsOnDeath>([&](DropBrainrotsOnDeath& d) {
    d.m_death = engine::Ref<tmpl::ParkourDeathState>(p.death);
    d.m_interactUser = engine::Ref<BrainrotCarrier>(p.carrier);
  });
  go.AddComponentWith<DropBrainrotsOnRagdoll>([&](DropBrainrotsOnRagdoll& d) {
    d.m_ragdoll = engine::Ref<RagdollState>(p.ragdoll);
    d.m_interactUser = engine::Ref<BrainrotCarrier>(p.carrier);
  });
  return p;
}

}  // namespace brainrot
