#pragma once
// The graphics set of a character's gears: its named body parts, its animator
// and the override controller through which gears replace animation clips.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace tmpl {

struct EquipGraphics {
  struct TransformPair {
    std::string m_name;
    engine::Ref<engine::GameObject> m_bodypart;
  };

  std::vector<TransformPair> m_initTransformPairs;
  // Built from the pairs when the controller is created.
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> BodyParts;
  engine::Ref<engine::Animator> m_animator;
  std::shared_ptr<engine::AnimatorOverrideController> overrideController;
  std::string EquipAnimStateName = "Equip";

  void BuildBodyParts() {
    BodyParts.clear();
    for (const auto& pair : m_initTransformPairs) BodyParts[pair.m_name] = pair.m_bodypart;
  }
  // The body part of that name, or nullptr.
  engine::GameObject* FindBodyPart(const std::string& name) const {
    const auto it = BodyParts.find(name);
    return it == BodyParts.end() ? nullptr : it->second.Get();
  }
};

}  // namespace tmpl
