/*
 * Kills the player in two ways and steps through the whole death until it can act again. One test
 * drops it below the kill height and follows the fade, the respawn position and the trace lines;
 * the other calls the death directly during jetpack flight and follows the state machine. Both
 * start from the loaded course and depend on step counts at 0.02 s each to look at the middle and
 * the end of the death.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/player/pelmo_state_machine_initializer.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/states/jetpack_state.h"
#include "tests/frame/trace_capture.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, AFallLaysThePlayerDownAndBringsItBackAtItsCheckpointWithoutAnOffer) {
  LoadCourse();
  auto* wiring = runtime().FindObjectOfType<Pelmo_StateMachineInitializer>();
  ASSERT_NE(wiring, nullptr);
  auto* participant = wiring->gameObject().GetComponent<tmpl::CheckpointParticipant>();
  auto* manager = runtime().FindObjectOfType<tmpl::Parkour_CheckpointManager>();
  auto* popup = runtime().FindObjectOfType<Pelmo_RevivePopup>(true);
  ASSERT_NE(participant, nullptr);
  engine::CharacterMotor& motor = *wiring->motor.Get();
  const engine::Vec3 checkpoint = manager->Checkpoints[0]->transform().position();

  // Starts after the load, so the expected list needs to name just this fall and its respawn.
  frame::testing::TraceCapture trace;
  motor.SetPosition({-30.0f, -20.0f, 30.0f});  // below the kill height
  Steps(2);
  EXPECT_TRUE(wiring->IsDead);
  EXPECT_TRUE(participant->IsDead());  // the death fade shows
  // 2 s of game time, enough for the death to finish and the respawn to follow.
  Steps(100);
  EXPECT_FALSE(popup->isShow);
  EXPECT_FALSE(participant->IsDead());
  EXPECT_TRUE(motor.enabled());
  const engine::Vec3 at = motor.transientPosition();
  // Measured on the ground plane; the height is left out because the checkpoint's origin need not
  // be level with the player's feet.
  EXPECT_LT(glm::length(engine::Vec2(at.x - checkpoint.x, at.z - checkpoint.z)), 1.5f);
  std::vector<std::string> playerLines;
  for (const std::string& line : trace.GameLines()) {
    // Bots write to the same trace at times of their own, and their lines carry "bot=", so they
    // are dropped before the exact comparison.
    if (line.find("bot=") == std::string::npos) playerLines.push_back(line);
  }
  EXPECT_EQ(playerLines,
            (std::vector<std::string>{"game death fall", "game respawn checkpoint=0"}));
}

TEST_F(GameplayCourseFixture, ADeathInJetpackFlightLiesDownAndEnds) {
  LoadCourse();
  auto* wiring = runtime().FindObjectOfType<Pelmo_StateMachineInitializer>();
  ASSERT_NE(wiring, nullptr);
  tmpl::CharacterStateController& controller = *wiring->stateController.Get();
  auto* jetpack = wiring->gameObject().GetComponent<tmpl::JetpackState>();
  ASSERT_NE(jetpack, nullptr);
  controller.SetState(jetpack);
  // Checked without a step in between: the forced state has to be current before the death
  // interrupts it.
  ASSERT_EQ(controller.currentState(), jetpack);
  ASSERT_TRUE(wiring->Dead(nullptr, false));
  Steps(1);
  EXPECT_EQ(controller.currentState(), wiring->deathState.Get());
  // 2.2 s, by which time both the dead flag and the wait for a respawn must have cleared, or the
  // second death below would not be accepted.
  Steps(110);
  EXPECT_FALSE(wiring->IsDead);
  EXPECT_FALSE(wiring->awaitingRespawn());
  EXPECT_TRUE(wiring->Dead(nullptr, false));  // and it can die again
}

}  // namespace
}  // namespace gameplay::testing
