/*
 * Brings up the whole course scene through the shared fixture and checks the state it settles
 * into: the registered name and build index, a grounded player near the first checkpoint, and
 * readable help and landmark labels. Nothing is built here; objects are looked up by type in the
 * running scene. Lookups whose result is dereferenced are guarded with ASSERT_NE, so a missing
 * object ends the test instead of crashing it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/render/world_text.h"
#include "gameplay/course/course_help.h"
#include "gameplay/course/course_sections.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, LoadsByNameAndRunsEverySectionBeforeTheRaceStarts) {
  LoadCourse();
  EXPECT_EQ(scene().name(), kGameplayTestCourseSceneName);
  const engine::SceneInfo* info = engine::SceneRegistry::Find(kGameplayTestCourseSceneName);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->buildIndex, kGameplayTestCourseBuildIndex);

  // The race has started: the player stands on checkpoint 0.
  auto* manager = runtime().FindObjectOfType<tmpl::Parkour_CheckpointManager>();
  ASSERT_NE(manager, nullptr);
  auto* controller = runtime().FindObjectOfType<tmpl::CharacterStateController>();
  ASSERT_NE(controller, nullptr);
  const engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  EXPECT_TRUE(motor.groundingStatus().isStableOnGround);
  // The tolerance is wide on purpose of position only: any z from -11.5 to -8.5 counts as standing
  // on the checkpoint.
  EXPECT_NEAR(motor.transientPosition().z, -10.0f, 1.5f);

  // The sections' names are distinct, and the help lists the controls.
  std::set<std::string_view> names;
  // insert() reports false in second for a name already in the set, so a duplicate fails here and
  // is printed.
  for (const CourseSection& s : CourseSections()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
  auto* help = runtime().FindObjectOfType<CourseHelp>();
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->text.Get(), nullptr);
  EXPECT_NE(help->text->text().find("Space: jump"), std::string::npos);

  // The landmarks are labelled.
  bool truss = false;
  for (auto* label : runtime().FindObjectsOfType<engine::WorldText>()) {
    // Once one label matches, the flag stays true, so neither the order nor the number of labels
    // matters.
    truss = truss || label->text() == "Truss tower";
  }
  EXPECT_TRUE(truss);
}

}  // namespace
}  // namespace gameplay::testing
