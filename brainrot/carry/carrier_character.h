#pragma once
// The slap-and-carry parts every brainrot-carrying character gets on top of
// a parkour template character: its death state, a 2 s ragdoll, a slappable
// on its capsule wired into the slap state setup, a gear controller with a
// hand and a body slot, a stack gear, the carrier, and the drops of the stack
// on death and on a ragdoll. Call inside a Runtime::Build.

#include <functional>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slappable.h"
#include "engine/core/runtime.h"
#include "template/course/template_character.h"
#include "template/gear/gear_controller.h"
#include "template/parkour/parkour_death_state.h"

namespace brainrot {

struct CarrierCharacterOptions {
  int stackCapacity = 3;
  // Made after the stack gear's object, before the stack gear: what the
  // stack shows on the character's back (none when unset or null).
  std::function<engine::GameObject*()> makeStackGraphic;
};

struct CarrierCharacterParts {
  tmpl::ParkourDeathState* death = nullptr;
  RagdollState* ragdoll = nullptr;
  Slappable* slappable = nullptr;
  engine::GameObject* gearsObject = nullptr;  // "Gears", parent of the gear objects
  tmpl::GearController* gears = nullptr;
  BrainrotStackGear* stack = nullptr;
  BrainrotCarrier* carrier = nullptr;
};

CarrierCharacterParts AddCarrierParts(engine::Runtime& runtime, const tmpl::TemplateCharacter& c,
                                      const CarrierCharacterOptions& options);

}  // namespace brainrot
