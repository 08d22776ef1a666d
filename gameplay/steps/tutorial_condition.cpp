/*
 * Answers the yes-or-no questions that choose a branch of a step tutorial: the step passes the
 * question to its condition, and a condition or body part that cannot be read counts as a no.
 */
#include "gameplay/steps/tutorial_condition.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "gameplay/hooks/punch_wall_hook.h"

namespace gameplay {

bool ConditionTutorialStep::IsDone() {
  if (TutorialCondition* condition = m_condition.Get()) return condition->Check();
  engine::Log::Warning(gameObject().name(), "condition step without a condition; reads false");
  return false;
}

bool BodyPartStrengthCondition::Check() {
  if (!PunchWallHook::IsBodyPart(m_bodypartId)) {
    engine::Log::Warning(gameObject().name(), "body part {} is not one of 0..2; reads false",
                         m_bodypartId);
    return false;
  }
  // An ascended player passes whatever the strength: level 1 with strength 5 reads true, level 0
  // with 19.9 reads false and level 0 with exactly 20 reads true.
  return PunchWallHook::AscendLevel() > 0 ||
         PunchWallHook::BodyPartStrength(m_bodypartId) >= kStrength;
}

}  // namespace gameplay
