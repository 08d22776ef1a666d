/*
 * Checks what character states do to the animator and the motor. One test follows a character from
 * walking to climbing and compares animator parameters with its movement; the other walks into the
 * kill block with and without ignoring it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

// Builds a controller with one Idle state and the four parameters that the states write. Doubled
// braces are fmt's escape for literal ones; the single pair takes name.
std::shared_ptr<engine::AnimatorController> Controller(const char* name) {
  return engine::AnimatorController::FromJson(nlohmann::json::parse(fmt::format(R"({{
    "name": "{}",
    "parameters": [{{"name": "PlanarSpeed", "type": "float"}},
                   {{"name": "VerticalSpeed", "type": "float"}},
                   {{"name": "IsGrounded", "type": "bool"}},
                   {{"name": "IsClimbing", "type": "bool"}}],
    "layers": [{{"name": "Base", "defaultState": "Idle", "states": [{{"name": "Idle"}}]}}]
  }})",
                                                                                name)),
                                              name);
}

class CharacterStateTest : public CourseFixture {};

TEST_F(CharacterStateTest, EnteringAStateInstallsItsAnimatorControllerAndTheStatesFeedIt) {
  TemplateCharacterOptions options;
  options.position = {0, 0, 4};
  options.player = false;
  options.interpolate = false;
  options.visible = false;
  options.animator = true;
  options.trussLayer = course_.trussLayer;
  TemplateCharacter c = SpawnTemplateCharacter(runtime(), options);
  auto walking = Controller("Walking");
  auto other = Controller("Other");
  // A different controller goes in first, so that finding walking after the step proves that
  // entering the state replaced it.
  c.animator->SetRuntimeAnimatorController(other);
  c.normal->m_stateAnimationController = walking;
  Steps(1);
  EXPECT_EQ(c.animator->runtimeAnimatorController(), walking);

  c.input().MoveInput = {0, 0, 1};  // toward the truss tower
  Steps(10);
  EXPECT_TRUE(c.animator->GetBool("IsGrounded"));
  EXPECT_NEAR(c.animator->GetFloat("PlanarSpeed"), glm::length(c.motor->baseVelocity()), 1e-5f);
  ASSERT_GT(StepUntil(60, [&] { return c.current() == c.truss; }), 0);
  EXPECT_TRUE(c.animator->GetBool("IsClimbing"));
  // MoveInput is still held from the walk, so the character climbs and its vertical speed is
  // positive.
  Steps(5);
  EXPECT_GT(c.animator->GetFloat("VerticalSpeed"), 0.0f);
  // The truss state has no controller of its own: the walking one stays.
  EXPECT_EQ(c.animator->runtimeAnimatorController(), walking);
}

TEST_F(CharacterStateTest, TheCapsulePassesThroughTheStatesIgnoredColliders) {
  struct Case {
    bool ignored;
    bool passes;
  };
  // The same walk runs twice: the character must die short of z = -9, or get beyond it alive once
  // the block is ignored.
  for (const Case k : {Case{false, false}, Case{true, true}}) {
    TemplateCharacter c = SpawnDriven({0, 0, -4});
    if (k.ignored) c.normal->IgnoredColliders.emplace_back(course_.killBlock);
    c.input().MoveInput = {0, 0, -1};  // into the kill block at z = -7.5
    Steps(40);
    EXPECT_EQ(c.motor->transientPosition().z < -9.0f, k.passes) << k.ignored;
    EXPECT_EQ(c.setup->IsDead, !k.passes) << k.ignored;
    // Removes this round's character and runs a step before the next one spawns at the same place.
    runtime().Destroy(*c.object);
    Steps(1);
  }
}

}  // namespace
}  // namespace tmpl::testing
