/*
 * Walks the player past a checkpoint, kills it with the R key and leaves the revive offer
 * unanswered. The checks follow one timeline: no popup at first, the offer after the delay, the
 * player still in place while it stands, then the timeout and the respawn. Each step count builds
 * on those before it, so changing one shifts all the later checks.
 */
#include <gtest/gtest.h>

#include "gameplay/course/course_help.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "gameplay/sound/character_move_sounds.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture,
       RKillsWithARevivalOfferAndLettingItRunOutRespawnsAtTheLastCheckpoint) {
  LoadCourse();
  auto* help = runtime().FindObjectOfType<CourseHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_NE(help->text->text().find("R: die, with the revive offer"), std::string::npos);
  auto* popup = runtime().FindObjectOfType<Pelmo_RevivePopup>(true);
  ASSERT_NE(popup, nullptr);
  auto* manager = runtime().FindObjectOfType<tmpl::Parkour_CheckpointManager>();
  auto* controller = runtime().FindObjectOfType<tmpl::CharacterStateController>();
  const engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  ASSERT_NE(controller->gameObject().GetComponent<CharacterMoveSounds>(), nullptr);

  // Walk on from checkpoint 0 past checkpoint 1 (z = 0).
  input().PostKeyDown(engine::KeyCode::W);
  Steps(90);
  input().PostKeyUp(engine::KeyCode::W);
  Steps(10);
  const int reached = manager->PlayerCheckpointIndex();
  // The walk may pass more than one checkpoint, so the index reached is read back and used rather
  // than assumed to be 1.
  ASSERT_GE(reached, 1);
  const float checkpointZ =
      manager->Checkpoints[static_cast<std::size_t>(reached)]->transform().position().z;
  const float walkedTo = motor.transientPosition().z;
  // The gap of more than 2 keeps the final check meaningful: a player left where it died could not
  // be within 1.5 of the checkpoint.
  ASSERT_GT(walkedTo, checkpointZ + 2.0f);

  input().PostKeyDown(engine::KeyCode::R);
  Steps(1);
  input().PostKeyUp(engine::KeyCode::R);
  EXPECT_FALSE(popup->isShow);
  Steps(101);  // the 2 s death delay: then the offer
  EXPECT_TRUE(popup->isShow);
  Steps(200);  // 4 s: still offered, the player where it died
  EXPECT_TRUE(popup->isShow);
  EXPECT_NEAR(motor.transientPosition().z, walkedTo, 0.1f);
  // 5.5 s after the offer was first seen, and so past its end.
  Steps(75);
  EXPECT_FALSE(popup->isShow);
  EXPECT_EQ(popup->outcome(), Pelmo_RevivePopup::Outcome::TimedOut);
  Steps(20);
  EXPECT_NEAR(motor.transientPosition().z, checkpointZ, 1.5f);  // back at the checkpoint
}

}  // namespace
}  // namespace gameplay::testing
