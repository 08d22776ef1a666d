/*
 * Checks the jetpack state together with the fuel that limits it: the climb to a height cap, the
 * planar easing, the fuel needed for take-off and what happens while another state is current. The
 * tests set the held flag or the stick on the input holder, run fixed steps of 0.02 s and read the
 * motor, the jetpack and the fuel. Because the state reads its input after the motor has moved, a
 * change of stick shows in the velocity one step later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

float PlanarSpeed(const Vec3& v) {
  return glm::length(engine::Horizontal(v));
}

class JetpackTest : public CourseFixture {
 protected:
  static constexpr Vec3 kOpen{-20.0f, 0.0f, 20.0f};

  // The character settles for three steps before its height is recorded, as the height checks are
  // relative to the ground it really stands on.
  void SetUp() override {
    CourseFixture::SetUp();
    c_ = SpawnDriven(kOpen, true);
    c_.jetpack->onJetpackStarted.Subscribe([this] { ++starts_; });
    Steps(3);
    ground_ = c_.motor->transientPosition().y;
  }
  bool Flying() const { return c_.current() == c_.jetpack; }

  TemplateCharacter c_;
  int starts_ = 0;
  float ground_ = 0.0f;
};

TEST_F(JetpackTest, ClimbsToTheHeightCapAndHoversThere) {
  c_.input().JetpackHeld = true;
  // The highest point is tracked along the way because the final height alone would hide an
  // overshoot that had already been corrected.
  float highest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    highest = std::max(highest, c_.motor->transientPosition().y);
  }
  EXPECT_TRUE(Flying());
  EXPECT_EQ(starts_, 1);
  EXPECT_NEAR(c_.jetpack->currentFlyHeight, c_.jetpack->maxFlyHeight, 1e-4f);
  EXPECT_NEAR(c_.jetpack->verticalSpeed(), 0.0f, 1e-3f);
  EXPECT_NEAR(c_.motor->transientPosition().y, ground_ + 8.0f, 1e-3f);
  EXPECT_LE(highest, ground_ + 8.0f + 1e-3f);
  EXPECT_EQ(c_.fuel->fuelState, FuelState::DRAINING);
  EXPECT_LT(c_.fuel->currentFuel, c_.fuel->maxFuel - 2.5f);  // 3 s at 1 per second
}

TEST_F(JetpackTest, BrakesHarderThanItAccelerates) {
  c_.input().JetpackHeld = true;
  Steps(80);  // at the cap
  c_.input().MoveInput = {0, 0, 1};
  Steps(80);
  ASSERT_NEAR(PlanarSpeed(c_.motor->baseVelocity()), c_.jetpack->planarSpeed, 1e-3f);

  struct Case {
    const char* what;
    Vec3 stick;
    float sharpness;  // the easing rate the step must use
    float target;
  };
  // From a speed of 20, one braking step gives 20 * exp(-25 * 0.02) = 12.13, and one step toward
  // half stick gives 10 + 10 * exp(-15 * 0.02) = 17.41. Only a released stick uses the sharper
  // rate.
  const Case cases[] = {
      {"stick released: braking", {0, 0, 0}, 25.0f, 0.0f},
      {"half stick: ordinary easing", {0, 0, 0.5f}, 15.0f, 10.0f},
  };
  for (const Case& k : cases) {
    c_.input().MoveInput = {0, 0, 1};
    Steps(80);
    c_.input().MoveInput = k.stick;
    Steps(1);  // the state reads the stick after this step
    const float before = PlanarSpeed(c_.motor->baseVelocity());
    Steps(1);
    const float expected = k.target + (before - k.target) * std::exp(-k.sharpness * kDt);
    EXPECT_NEAR(PlanarSpeed(c_.motor->baseVelocity()), expected, 1e-3f) << k.what;
  }
}

TEST_F(JetpackTest, TakesOffOnlyAboveHalfAUnitOfFuel) {
  struct Case {
    float fuel;
    bool takesOff;
  };
  for (const Case k : {Case{0.4f, false}, Case{0.6f, true}}) {
    SCOPED_TRACE(k.fuel);
    // With no recharge the fuel stays at the case's value while the character waits on the ground.
    c_.fuel->rechargeRate = 0.0f;
    c_.fuel->currentFuel = k.fuel;
    Steps(1);
    c_.input().JetpackHeld = true;
    Steps(5);
    EXPECT_EQ(Flying(), k.takesOff);
    EXPECT_EQ(c_.jetpack->canJetpack, k.takesOff);
    // Fuel is left in both cases, so a refused take-off comes from the threshold and not from an
    // empty tank.
    EXPECT_GT(c_.fuel->currentFuel, 0.0f);
    if (k.takesOff) {
      // Burns down to the threshold and lands.
      ASSERT_GT(StepUntil(100, [&] { return !Flying(); }), 0);
      // A step burns 0.02, so the flight can end slightly past the threshold; the tolerance covers
      // one such step.
      EXPECT_NEAR(c_.fuel->currentFuel, 0.5f, 0.03f);
      EXPECT_FALSE(c_.input().JetpackHeld);  // leaving the jetpack lets go of it
      EXPECT_EQ(c_.jetpack->currentFlyHeight, 0.0f);
      EXPECT_EQ(c_.fuel->fuelState, FuelState::NONE);  // ended in the air
      ASSERT_GT(StepUntil(100, [&] { return c_.motor->groundingStatus().isStableOnGround; }), 0);
      // Landing and charging are not seen in the same step, so the fuel gets one more step to
      // notice the ground.
      Steps(1);
      EXPECT_EQ(c_.fuel->fuelState, FuelState::CHARGING);
    }
    c_.input().JetpackHeld = false;
    Steps(1);
  }
}

// The jetpack works only while it is the current state: a dead character
// holding the button neither rises nor burns fuel.
TEST_F(JetpackTest, NoLiftAndNoFuelSpentWhileDeadWithTheButtonHeld) {
  c_.setup->IsDead = true;
  Steps(1);
  ASSERT_EQ(c_.current(), c_.death);
  // Far longer than the 2 s simulated below, so the character cannot respawn in the middle of the
  // check.
  c_.death->m_respawnTime = 100.0f;
  c_.input().JetpackHeld = true;
  const float y = c_.motor->transientPosition().y;
  Steps(100);
  EXPECT_EQ(c_.current(), c_.death);
  EXPECT_EQ(starts_, 0);
  EXPECT_FALSE(c_.jetpack->isFlying());
  EXPECT_EQ(c_.jetpack->currentFlyHeight, 0.0f);
  EXPECT_EQ(c_.fuel->currentFuel, c_.fuel->maxFuel);
  EXPECT_NE(c_.fuel->fuelState, FuelState::DRAINING);
  EXPECT_EQ(c_.motor->transientPosition().y, y);

  // Alive again with the button still held: it flies.
  c_.setup->IsDead = false;
  Steps(20);
  EXPECT_TRUE(Flying());
  EXPECT_EQ(starts_, 1);
  EXPECT_GT(c_.motor->transientPosition().y, y + 0.5f);
}

}  // namespace
}  // namespace tmpl::testing
