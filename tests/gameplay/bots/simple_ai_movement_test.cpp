/*
 * Checks the tweened walking, path following and hopping of a bot. The fixture wires a mover to a
 * bot, its child skin and an animator, and counts arrivals through the callback. Tests start a
 * motion, advance time in fixed frames, then look at position, facing, animator values and the
 * arrival count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "gameplay/bots/bot_animator_params.h"
#include "gameplay/bots/simple_ai_movement_component.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec3;

class SimpleAIMovementTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Build([&] {
      bot_ = &Create("Bot");
      // The skin is a child of the bot, so a hop can lift it locally while the bot's own position
      // stays on the ground.
      skin_ = &Create("Skin", &bot_->transform());
      anim_ = &bot_->AddComponent<engine::Animator>();
      anim_->SetRuntimeAnimatorController(BotAnimatorParams::Controller());
    });
    mover_.m_parentTransform = engine::Ref<engine::GameObject>(bot_);
    mover_.m_skin = engine::Ref<engine::GameObject>(skin_);
    mover_.m_anim = engine::Ref<engine::Animator>(anim_);
    mover_.m_onArrived = [this] { ++arrivals_; };
  }
  // Frames of 1/50 s, exact for the tweens' durations below.
  void Seconds(float s) { StepSeconds(s, 0.02f); }
  Vec3 position() const { return bot_->transform().position(); }

  engine::GameObject* bot_ = nullptr;
  engine::GameObject* skin_ = nullptr;
  engine::Animator* anim_ = nullptr;
  SimpleAIMovementComponent mover_;
  int arrivals_ = 0;
};

TEST_F(SimpleAIMovementTest, MoveToWalksAtItsOwnHeightOrArrivesAtOnceWhenClose) {
  bot_->transform().SetPosition({0.0f, 1.0f, 0.0f});
  // Being 4 units off in height does not count toward the distance.
  mover_.MoveTo({0.03f, 5.0f, 0.04f});  // 0.05 away on the ground
  EXPECT_EQ(arrivals_, 1);
  EXPECT_FALSE(mover_.m_motionHandle.IsActive());
  // The animator is given the walking speed even though no walk was started.
  EXPECT_FLOAT_EQ(anim_->GetFloat(BotAnimatorParams::Speed), 5.0f);

  // Three units at speed 3 take 1 s. Halfway z is 1.5, and the tolerance of 0.07 allows for one
  // frame of travel, 3 x 0.02 = 0.06. The target's height of 9 is ignored, so the bot ends at its
  // own height of 1.
  mover_.MoveTo({0.0f, 9.0f, 3.0f}, 3.0f);
  Seconds(0.5f);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_NEAR(position().z, 1.5f, 0.07f);
  Seconds(0.56f);
  EXPECT_EQ(arrivals_, 2);
  EXPECT_NEAR(glm::length(position() - Vec3(0.0f, 1.0f, 3.0f)), 0.0f, 1e-4f);
  // It turned to face +z.
  const Vec3 forward = bot_->transform().rotation() * engine::Vec3Forward;
  EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

TEST_F(SimpleAIMovementTest, PathSnapsToItsHeightWalksEveryStepAndTurnsOnlyOnRealSteps) {
  bot_->transform().SetPosition({0.0f, 3.0f, 0.0f});
  // At 6 units per second: 0.5 s, a repeated point (no time, no turn),
  // 0.5 s turning toward +x.
  engine::Sequence path = mover_.MoveAlongPath({{0, 0, 3}, {0, 0, 3}, {3, 0, 3}}, 6.0f);
  // The drop from 3 to the path's height happens in the call itself, before any frame runs.
  EXPECT_FLOAT_EQ(position().y, 0.0f);
  EXPECT_TRUE(anim_->GetBool(BotAnimatorParams::Moving));
  EXPECT_FLOAT_EQ(anim_->GetFloat(BotAnimatorParams::Speed), 6.0f);
  // A turn joined to the repeated point would add its 0.5 s.
  EXPECT_NEAR(path.Duration(), 1.0f, 1e-4f);
  Seconds(0.5f);
  EXPECT_NEAR(glm::length(position() - Vec3(0, 0, 3)), 0.0f, 1e-3f);
  // One frame more than the remaining 0.5 s, so that rounding in the summed frame times cannot
  // leave the path unfinished.
  Seconds(0.52f);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_NEAR(glm::length(position() - Vec3(3, 0, 3)), 0.0f, 1e-3f);
  const Vec3 forward = bot_->transform().rotation() * engine::Vec3Forward;
  EXPECT_TRUE(std::isfinite(forward.x));
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

TEST_F(SimpleAIMovementTest, HopRaisesTheSkinAndBringsItBackInPointEightSeconds) {
  mover_.Hop();
  EXPECT_TRUE(anim_->GetBool(BotAnimatorParams::Hop));
  // Half of the 0.8 s hop, where the skin is at its highest.
  Seconds(0.4f);
  EXPECT_NEAR(skin_->transform().localPosition().y, 1.8f, 1e-3f);
  Seconds(0.42f);
  EXPECT_NEAR(skin_->transform().localPosition().y, 0.0f, 1e-3f);
  EXPECT_FALSE(anim_->GetBool(BotAnimatorParams::Hop));
  EXPECT_EQ(position(), Vec3(0.0f));
}

TEST_F(SimpleAIMovementTest, StopHoldsTheBotWhereItIsWithoutArriving) {
  mover_.MoveAlongPath({{0, 0, 4}}, 2.0f);
  mover_.Hop();
  // Both motions are still under way here: the walk takes 4 / 2 = 2 s and the hop 0.8 s.
  Seconds(0.5f);
  mover_.Stop();
  const Vec3 held = position();
  const float skinY = skin_->transform().localPosition().y;
  // Longer than either motion had left, so a tween that survived Stop would show as movement or as
  // an arrival.
  Seconds(3.0f);
  EXPECT_EQ(position(), held);
  EXPECT_EQ(skin_->transform().localPosition().y, skinY);
  EXPECT_EQ(arrivals_, 0);
}

TEST_F(SimpleAIMovementTest, AnEmptyPathOnlyArrivesAndNoSpeedMovesNothing) {
  bot_->transform().SetPosition({1.0f, 2.0f, 3.0f});
  // With no points there is no height to snap to, so the bot keeps its y of 2.
  mover_.MoveAlongPath({}, 4.0f);
  Seconds(0.1f);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_EQ(position(), Vec3(1.0f, 2.0f, 3.0f));

  // No speed given and none of its own; or a speed of 0 given.
  mover_.m_moveSpeed = 0.0f;
  mover_.MoveTo({5.0f, 2.0f, 3.0f});
  mover_.MoveAlongPath({{5, 2, 3}, {5, 2, 8}});
  mover_.m_moveSpeed = 5.0f;
  // The bot's own speed is 5 again, yet an explicit 0 is refused and not replaced by it.
  mover_.MoveAlongPath({{5, 2, 3}}, 0.0f);
  Seconds(2.0f);
  EXPECT_EQ(position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(arrivals_, 1);
  // One error for each of the three refused calls; none of them counts as an arrival, so the count
  // stays at the empty path's 1.
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error, "cannot move at speed 0"), 3);
}

}  // namespace
}  // namespace gameplay::testing
