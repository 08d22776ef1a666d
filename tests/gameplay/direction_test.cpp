/*
 * Checks the guide line that a tutorial step draws from the player to its target. The fixture
 * supplies the step, its line renderer, the player and a first target; a test begins the step with
 * OnStepBegin, moves things, steps frames and reads the two line points back. Point 0 belongs to
 * the player's end and point 1 to the target's.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "tests/gameplay/tutorial_fixture.h"

namespace gameplay::testing {
namespace {

using engine::LogLevel;

class DirectionTest : public TutorialFixture {
 protected:
  // Compares axis by axis and prints the point index, so a failure tells which end of the line is
  // off.
  static void ExpectPoint(const engine::LineRenderer& line, int i, const Vec3& expected) {
    const Vec3 p = line.GetPosition(i);
    EXPECT_NEAR(p.x, expected.x, 1e-5f) << i;
    EXPECT_NEAR(p.y, expected.y, 1e-5f) << i;
    EXPECT_NEAR(p.z, expected.z, 1e-5f) << i;
  }
};

TEST_F(DirectionTest, TheLineRunsAtPlayerHeightToTheTargetOrFlatToIt) {
  EXPECT_FLOAT_EQ(direction_->lineHeight(), 2.1f);
  for (const bool flat : {false, true}) {
    direction_->flatTarget = flat;
    // Switched off before each pass, so that finding it enabled afterwards proves OnStepBegin
    // turned it on.
    line_->SetEnabled(false);
    direction_->OnStepBegin();
    EXPECT_TRUE(direction_->IsActive());
    EXPECT_TRUE(line_->enabled());
    ExpectPoint(*line_, 0, {1.0f, 2.1f, 3.0f});
    // The target is at height 4; with flatTarget its end takes the line's own height, 2.1, while x
    // and z stay those of the target.
    ExpectPoint(*line_, 1, {10.0f, flat ? 2.1f : 4.0f, -5.0f});
  }
}

TEST_F(DirectionTest, EveryFrameTheLineFollowsAndItsTextureScrolls) {
  direction_->speed = 2.0f;
  direction_->OnStepBegin();
  player_->transform().SetPosition({4.0f, 0.0f, 1.0f});
  direction_->targets[0]->transform().SetPosition({6.0f, 7.0f, 8.0f});
  Step(3, 0.1f);
  ExpectPoint(*line_, 0, {4.0f, 2.1f, 1.0f});
  ExpectPoint(*line_, 1, {6.0f, 7.0f, 8.0f});
  // Three frames of 0.1 s at speed 2 give 0.6, and the scroll runs in the negative direction.
  EXPECT_NEAR(direction_->scrollOffset(), -0.6f, 1e-5f);
  EXPECT_NEAR(line_->material().GetTextureOffset(engine::kMainTextureProperty).x, -0.6f, 1e-5f);

  // Active with its renderer off: the line is left alone.
  line_->SetEnabled(false);
  player_->transform().SetPosition({9.0f, 0.0f, 9.0f});
  Step(2, 0.1f);
  ExpectPoint(*line_, 0, {4.0f, 2.1f, 1.0f});
  EXPECT_NEAR(direction_->scrollOffset(), -0.6f, 1e-5f);
}

TEST_F(DirectionTest, WithoutATargetItLogsAndKeepsThePointsUntilOneIsSet) {
  direction_->OnStepBegin();
  direction_->targets.clear();  // the next selection finds none
  direction_->OnStepBegin();
  EXPECT_EQ(logs_.Count(LogLevel::Error, "no target"), 1);
  ExpectPoint(*line_, 1, {10.0f, 4.0f, -5.0f});
  // Frames without a target must neither move the points nor advance the scroll, which is why the
  // offset is still 0 below.
  Step(2, 0.1f);
  ExpectPoint(*line_, 1, {10.0f, 4.0f, -5.0f});
  EXPECT_FLOAT_EQ(direction_->scrollOffset(), 0.0f);

  engine::GameObject& later = Create("Later");
  later.transform().SetPosition({0.0f, 1.0f, 2.0f});
  // The step is not begun again: a target set while it runs is picked up by the next frame.
  direction_->SetTarget(&later);
  Step(1, 0.1f);
  ExpectPoint(*line_, 1, {0.0f, 1.0f, 2.0f});
}

TEST_F(DirectionTest, EndingAStepDropsTheTargetAndHidesTheLine) {
  direction_->OnStepBegin();
  direction_->OnStepEnd();
  EXPECT_EQ(direction_->target(), nullptr);
  EXPECT_FALSE(direction_->IsActive());
  EXPECT_FALSE(line_->gameObject().activeSelf());
  EXPECT_FALSE(direction_->ShowInPicker());
}

}  // namespace
}  // namespace gameplay::testing
