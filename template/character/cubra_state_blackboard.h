#pragma once
// What every state of one character shares: its input, motor and animator,
// the layers of climbable truss geometry and the tag that kills on contact.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/layers.h"
#include "template/character/character_input_holder.h"

namespace tmpl {

// The tag of objects that kill a character on contact, unless configured
// otherwise on the character.
inline constexpr const char* kDefaultKillTag = "Kill";

struct CubraStateBlackboard {
  CubraStateBlackboard() = default;
  CubraStateBlackboard(std::shared_ptr<CharacterInputHolder> input, engine::CharacterMotor* motor,
                       engine::Animator* animator)
      : InputHolder(std::move(input)), Motor(motor), Animator(animator) {}

  // Filled from the brain when the state controller starts.
  std::shared_ptr<CharacterInputHolder> InputHolder;
  engine::Ref<engine::CharacterMotor> Motor;
  engine::Ref<engine::Animator> Animator;
  engine::LayerMask m_trussLayer = 0;
  std::string m_killTag = kDefaultKillTag;
};

}  // namespace tmpl
