// The climb player: wall hits that start a climb, stamina, the ways out of
// a climb, the jump and the fall with their landing event, and the climb
// speed with its lightning trails.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/idle/climb_fixture.h"

namespace idle::testing {
namespace {

using tmpl::LadderState;

// Adds nothing to the fixture. StaminaTest below is separate because it needs a climbing player
// with a small capacity.
class ClimbStatesTest : public ClimbFixture {};

TEST_F(ClimbStatesTest, WallHitsStartAClimbOnlyStraightAtATrussBoxPushingForward) {
  ClimbPlayer p = SpawnPlayer({0, 0, 4});
  Steps(2);  // the controller has handed the states their input
  // The normal of the tower's front face, which points back at a player walking along +z.
  const Vec3 intoTower{0, 0, -1};
  struct Case {
    const char* name;
    engine::Collider* collider;
    Vec3 normal;
    float forwardInput;
    bool climbs;
  };
  // Both tilted normals turn about the vertical axis and keep unit length, so only the angle to
  // the wall differs. The limit lies somewhere between 20 and 40 degrees.
  const float tilt40 = std::sin(glm::radians(40.0f));
  const float tilt20 = std::sin(glm::radians(20.0f));
  // Each refused case changes one thing about the first: the angle, the input, the slope, the
  // shape or the layer. A failure then points at a single condition.
  const Case cases[] = {
      {"straight at the truss box", tower_, intoTower, 1.0f, true},
      {"20 degrees off the wall", tower_, {tilt20, 0, -std::cos(glm::radians(20.0f))}, 1.0f, true},
      {"40 degrees off the wall", tower_, {tilt40, 0, -std::cos(glm::radians(40.0f))}, 1.0f, false},
      {"forward input below 0.1", tower_, intoTower, 0.05f, false},
      {"normal y above 0.5 (a slope)", tower_, glm::normalize(Vec3{0, 0.6f, -0.8f}), 1.0f, false},
      {"a sphere on the truss layer", sphere_, intoTower, 1.0f, false},
      {"a box on another layer", otherBox_, intoTower, 1.0f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A qualifying hit first, so that a refused one is seen to clear it.
    p.input().MoveInput = {0, 0, 1};
    p.initer->OnWallHit(*tower_, intoTower, {});
    ASSERT_TRUE(p.initer->wallHit());
    // Only the box is cleared, while the wall hit stays set. After the second hit the box can be
    // the tower only if that hit put it there, and the flag can be false only if that hit cleared
    // it.
    p.climb->SetTrussBox(nullptr);

    p.input().MoveInput = {0, 0, k.forwardInput};
    p.initer->OnWallHit(*k.collider, k.normal, {});
    EXPECT_EQ(p.initer->wallHit(), k.climbs);
    EXPECT_EQ(p.climb->TrussBox() == tower_, k.climbs);
  }
}

TEST_F(ClimbStatesTest, WalkingIntoTheTowerClimbsItWithTheTopFromItsBounds) {
  ClimbPlayer p = ClimbingPlayer();
  EXPECT_EQ(p.climb->TrussBox(), tower_);
  EXPECT_FLOAT_EQ(p.climb->topHeight(), kTowerTop);
  EXPECT_FALSE(p.initer->wallHit());  // consumed by the transition
  // Half a second at 10 units a second is up to 5 units, so the height of 3 asked for below leaves
  // room for the start.
  Steps(25);
  EXPECT_EQ(p.current(), p.climb);
  EXPECT_NEAR(p.motor->baseVelocity().y, p.climb->m_climbSpeed, 1e-4f);
  EXPECT_GT(p.motor->transientPosition().y, 3.0f);
}

TEST_F(ClimbStatesTest, ASlowClimbStillClimbsWithTheTooSlowToast) {
  ClimbPlayer p = SpawnPlayer({0, 0, 4});
  // Lowered before the player reaches the wall, so the climb begins at this speed. The toast is
  // only a notice: the transition into the climb still takes place.
  p.climb->m_climbSpeed = 0.05f;
  p.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
  EXPECT_TRUE(Shows(StaminaClimbState::TOO_SLOW));
}

// The stamina rules, driven motor step by motor step on a climbing player.
class StaminaTest : public ClimbFixture {
 protected:
  // The capacity is set after the climb has begun, so OnEnter is called again by hand to start
  // over with it. At 4 the player tires after 4 s of climbing, since a second of climbing uses 1.
  void SetUp() override {
    ClimbFixture::SetUp();
    p_ = ClimbingPlayer();
    p_.climb->m_maxStamina = 4.0f;
    p_.climb->OnEnter();  // a fresh climb with this capacity
    // The handler looks for the toast while the event is being raised, which is the only moment
    // that can tell which of the two came first.
    p_.climb->StaminaExhausted().Subscribe([this] {
      ++exhausted_;
      toastShownAtExhaustion_ = Shows(StaminaClimbState::NEED_TO_REST);
    });
  }
  // seconds of motor steps with this stick and auto-climb; the last
  // velocity.
  float Drive(float stick, float seconds, int autoClimb = 0) {
    p_.climb->SetAutoClimb(autoClimb);
    p_.input().MoveInput = {0, 0, stick};
    // One update hands the stick to the state, and then ComputeVelocity is called directly. The
    // scene isn't stepped, so the player doesn't move, reach the top or change state, however many
    // seconds are driven.
    p_.climb->OnUpdate(kDt);
    Vec3 v{0.0f};
    // Rounded and not truncated, because 4.1 / 0.02 in floats can come out just under 205 and
    // would lose a step.
    const int steps = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < steps; ++i) p_.climb->ComputeVelocity(v, kDt);
    return v.y;
  }
  // 4.1 s is just past the capacity of 4. A failed ASSERT returns only from this helper, and gtest
  // allows it only in a function that returns void.
  void Tire() {
    Drive(1.0f, 4.1f);
    ASSERT_TRUE(p_.climb->isTired());
  }

  ClimbPlayer p_;
  int exhausted_ = 0;
  // Starts as true so that the check for false also fails when the event was never raised.
  bool toastShownAtExhaustion_ = true;
};

TEST_F(StaminaTest, ClimbingToExhaustionRaisesTheEventThenTheRestToastAndSlowsTo03) {
  EXPECT_FLOAT_EQ(Drive(1.0f, 3.9f), 10.0f);
  EXPECT_FALSE(p_.climb->isTired());
  EXPECT_NEAR(p_.climb->usedStamina(), 3.9f, 1e-3f);
  // 3.9 and 0.2 make 4.1 s, so the limit is crossed within this call and the last velocity is
  // already the tired one.
  EXPECT_FLOAT_EQ(Drive(1.0f, 0.2f), StaminaClimbState::kTiredSpeed);
  EXPECT_EQ(exhausted_, 1);
  EXPECT_FALSE(toastShownAtExhaustion_);  // the event comes before the toast
  EXPECT_TRUE(Shows(StaminaClimbState::NEED_TO_REST));
  EXPECT_TRUE(p_.climb->isTired());
  // Tiring empties the meter at once. From here on the rest timer, not the used stamina, decides
  // when the player recovers.
  EXPECT_FLOAT_EQ(p_.climb->usedStamina(), 0.0f);
}

TEST_F(StaminaTest, WhileTiredOnlyNotClimbingUpRestsAndFiveSecondsOfItRest) {
  Tire();
  // Holding down: the rest timer runs, descending at the tired speed.
  EXPECT_FLOAT_EQ(Drive(-1.0f, 3.0f), -StaminaClimbState::kTiredSpeed);
  EXPECT_NEAR(p_.climb->restTimer(), 3.0f, 1e-3f);
  // Pushing up: the timer starts again and the climb goes on at 0.3.
  EXPECT_FLOAT_EQ(Drive(1.0f, kDt), StaminaClimbState::kTiredSpeed);
  // A single step upward throws away the 3 s gathered so far.
  EXPECT_FLOAT_EQ(p_.climb->restTimer(), 0.0f);
  EXPECT_TRUE(p_.climb->isTired());
  // Five seconds down in one go rest.
  Drive(-1.0f, 4.9f);
  // Had the earlier 3 s been kept, the total would be 7.9 s and the player would be rested by now.
  EXPECT_TRUE(p_.climb->isTired());
  EXPECT_FALSE(Shows(StaminaClimbState::RESTED));
  Drive(-1.0f, 0.2f);
  EXPECT_FALSE(p_.climb->isTired());
  EXPECT_TRUE(Shows(StaminaClimbState::RESTED));
  EXPECT_FLOAT_EQ(Drive(1.0f, kDt), 10.0f);
}

TEST_F(StaminaTest, DescendingGivesStaminaBackSoAlternatingClimbsForever) {
  Drive(1.0f, 3.0f);
  Drive(-1.0f, 2.0f);
  // Descending gives stamina back at the rate at which climbing uses it: 3 used less 2 returned
  // leaves 1.
  EXPECT_NEAR(p_.climb->usedStamina(), 1.0f, 1e-3f);
  for (int round = 0; round < 10; ++round) {
    // Each round adds 3 and gives 3 back, so the meter ends where it began and nothing builds up
    // over the rounds.
    Drive(1.0f, 3.0f);
    Drive(-1.0f, 3.0f);
  }
  EXPECT_FALSE(p_.climb->isTired());
  EXPECT_EQ(exhausted_, 0);
}

TEST_F(StaminaTest, AnIdleStickClimbsAtFullSpeedWithAutoClimbAndHangsStillWithout) {
  struct Case {
    int autoClimb;
    float velocityY;
    float used;
  };
  for (const Case k : {Case{1, 10.0f, 1.0f}, Case{0, 0.0f, 0.0f}}) {
    SCOPED_TRACE(k.autoClimb);
    // Both cases run on the same player, so tiredness is cleared before each.
    p_.climb->SetTired(false, false);
    EXPECT_FLOAT_EQ(Drive(0.0f, 1.0f, k.autoClimb), k.velocityY);
    // The stick value stays 0 even while auto climb moves the player up, so auto climb works
    // beside the input and doesn't stand in for it.
    EXPECT_FLOAT_EQ(p_.climb->verticalInput(), 0.0f);
    EXPECT_NEAR(p_.climb->usedStamina(), k.used, 1e-3f);
  }
}

TEST_F(StaminaTest, UnlimitedStaminaLasts200SecondsAndEndsTiredness) {
  Tire();
  p_.climb->GrantUnlimitedStamina();
  EXPECT_FALSE(p_.climb->isTired());
  EXPECT_TRUE(Shows(StaminaClimbState::RESTED));
  p_.input().MoveInput = {0, 0, 1};
  Vec3 v{0.0f};
  // Two long steps make 199 s, far beyond the capacity of 4, with nothing used. The next second
  // reaches 200 and ends the grant.
  p_.climb->ComputeVelocity(v, 100.0f);
  p_.climb->ComputeVelocity(v, 99.0f);
  EXPECT_TRUE(p_.climb->unlimitedStamina());
  EXPECT_FLOAT_EQ(p_.climb->usedStamina(), 0.0f);
  p_.climb->ComputeVelocity(v, 1.0f);
  EXPECT_FALSE(p_.climb->unlimitedStamina());
  Drive(1.0f, 4.1f);
  // One exhaustion comes from Tire and one from the drive after the grant ran out. The grant
  // itself raises none.
  EXPECT_EQ(exhausted_, 2);  // drains again afterwards
}

TEST_F(ClimbStatesTest, LeavingAtTheTopStepsOntoItMovingForward) {
  ClimbPlayer p = ClimbingPlayer();
  // Starts one unit below the top to save the long climb, and keeps z so that the player is still
  // at the wall.
  p.motor->SetPosition({0, kTowerTop - 1.0f, p.motor->transientPosition().z}, true);
  ASSERT_GT(StepUntil(100, [&] { return p.current() != p.climb; }), 0);
  EXPECT_EQ(p.current(), p.normal);
  EXPECT_EQ(p.climb->leaveMode(), LadderState::LEAVING_TOP);
  const Vec3 pos = p.motor->transientPosition();
  // The exit places the player 0.01 above the top and 0.2 past the front edge, with a forward
  // speed of 1, so it stands on the tower and not on its rim.
  EXPECT_NEAR(pos.x, 0.0f, 1e-4f);
  EXPECT_NEAR(pos.y, kTowerTop + 0.01f, 1e-4f);
  EXPECT_NEAR(pos.z, kTowerFrontZ + 0.2f, 1e-4f);
  EXPECT_NEAR(glm::length(p.motor->baseVelocity() - Vec3{0, 0, 1}), 0.0f, 1e-5f);
}

TEST_F(ClimbStatesTest, AJumpFromTheClimbAfterATopExitStaysWhereItJumped) {
  ClimbPlayer p = ClimbingPlayer();
  p.motor->SetPosition({0, kTowerTop - 1.0f, p.motor->transientPosition().z}, true);
  ASSERT_GT(StepUntil(100, [&] { return p.current() != p.climb; }), 0);
  // The first climb must really end at the top, because the test is about that leave mode not
  // being reused by the second climb.
  ASSERT_EQ(p.climb->leaveMode(), LadderState::LEAVING_TOP);

  // Back at the foot: a second climb left by a jump is not put on the top.
  p.motor->SetPosition({0, 0, 4}, true);
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
  Steps(10);
  p.input().JumpPressed = true;
  p.input().MoveInput = {0, 0, 0};
  ASSERT_GT(StepUntil(5, [&] { return p.current() == p.jump; }), 0);
  // Ten steps at 10 units a second raise the player by about 2, so a height under 5 and a z before
  // the face mean it wasn't moved onto the top.
  EXPECT_LT(p.motor->transientPosition().y, 5.0f);
  EXPECT_LT(p.motor->transientPosition().z, kTowerFrontZ);
}

TEST_F(ClimbStatesTest, LeavingAtTheBottomNeedsStableGroundAndPullingDown) {
  ClimbPlayer p = ClimbingPlayer();
  Steps(10);
  p.input().MoveInput = {0, 0, -1};
  ASSERT_GT(StepUntil(200, [&] { return p.current() != p.climb; }), 0);
  EXPECT_EQ(p.climb->leaveMode(), LadderState::LEAVING_BOTTOM);
  EXPECT_TRUE(p.motor->groundingStatus().isStableOnGround);
  EXPECT_EQ(p.current(), p.normal);

  // Pulling down in the air does not leave.
  runtime().Destroy(*p.object);
  Steps(1);
  ClimbPlayer q = ClimbingPlayer();
  // A second of climbing takes the player up to 10 units high, and the 5 steps of pulling down
  // undo at most 1, so there is no ground within reach.
  Steps(50);
  q.input().MoveInput = {0, 0, -1};
  Steps(5);
  EXPECT_EQ(q.current(), q.climb);
}

TEST_F(ClimbStatesTest, AJumpThatLandsRaisesTheLandingOnceBeforeNormalMovement) {
  ClimbPlayer p = ClimbingPlayer();
  Steps(3);
  int landings = 0;
  bool beforeNormal = false;
  p.initer->OnGroundHitEvent.Subscribe([&] {
    ++landings;
    // Read while the event is raised: the jump must still be the current state, so listeners hear
    // of the landing before normal movement takes over.
    beforeNormal = p.current() == p.jump;
  });
  p.input().JumpPressed = true;
  p.input().MoveInput = {0, 0, 0};  // else it walks back into the tower
  ASSERT_GT(StepUntil(5, [&] { return p.current() == p.jump; }), 0);
  EXPECT_NEAR(glm::length(p.jump->jumpDirection() - Vec3{0, 0, -1}), 0.0f, 1e-4f);
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.normal; }), 0);
  EXPECT_EQ(landings, 1);
  EXPECT_TRUE(beforeNormal);
  EXPECT_TRUE(p.motor->groundingStatus().foundAnyGround);
  // Further steps on the ground must not announce the landing again.
  Steps(20);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(p.current(), p.normal);
}

TEST_F(ClimbStatesTest, AJumpFromHighFallsAfterMinus11AndTheFallLandsOnce) {
  ClimbPlayer p = ClimbingPlayer();
  p.motor->SetPosition({0, 20.0f, p.motor->transientPosition().z}, true);
  Steps(1);
  int landings = 0, fallLandings = 0;
  bool beforeNormal = false;
  p.initer->OnGroundHitEvent.Subscribe([&] {
    ++landings;
    beforeNormal = p.current() == p.fall;
  });
  p.fall->OnGroundHitEvent.Subscribe([&] { ++fallLandings; });
  p.input().JumpPressed = true;
  ASSERT_GT(StepUntil(5, [&] { return p.current() == p.jump; }), 0);
  ASSERT_GT(StepUntil(100, [&] { return p.current() != p.jump; }), 0);
  // The jump doesn't go straight to the fall. It passes through normal movement for a step, still
  // dropping faster than 11, and that passage must not count as a landing.
  EXPECT_EQ(p.current(), p.normal);
  EXPECT_LT(p.motor->velocity().y, -11.0f);
  EXPECT_EQ(landings, 0);
  Steps(1);
  EXPECT_EQ(p.current(), p.fall);
  ASSERT_GT(StepUntil(200, [&] { return p.current() == p.normal; }), 0);
  EXPECT_EQ(landings, 1);
  // The fall has an event of its own beside the initializer's, and one landing raises each of them
  // once.
  EXPECT_EQ(fallLandings, 1);
  EXPECT_TRUE(beforeNormal);
  Steps(20);
  EXPECT_EQ(landings, 1);
}

TEST_F(ClimbStatesTest, AFallLandingInALongFrameIsAnnouncedOnce) {
  ClimbPlayer p = ClimbingPlayer();
  p.motor->SetPosition({0, 20.0f, p.motor->transientPosition().z}, true);
  p.input().JumpPressed = true;
  p.input().MoveInput = {0, 0, 0};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.fall; }), 0);
  int fallLandings = 0, landings = 0;
  p.fall->OnGroundHitEvent.Subscribe([&] { ++fallLandings; });
  p.initer->OnGroundHitEvent.Subscribe([&] { ++landings; });
  // Frames of several physics steps each: the ground is met in more than
  // one step before the transition leaves the fall.
  for (int i = 0; i < 40 && p.current() == p.fall; ++i) Step(1, 0.1f);
  EXPECT_EQ(p.current(), p.normal);
  EXPECT_EQ(fallLandings, 1);
  EXPECT_EQ(landings, 1);
}

TEST_F(ClimbStatesTest, ClimbSpeedIsBasePlusBonusTimesTheMultiplierAlsoAfterZero) {
  ClimbPlayer p = SpawnPlayer({0, 0, -10});
  StaminaClimbState& s = *p.climb;
  struct Call {
    bool multiplier;  // else a bonus
    float value;
    float speed;
  };
  // With a base of 10 the rows give 10 x 2 = 20, 15 x 2 = 30, 15 x 0 = 0, 15 x 2 = 30, 10 x 2 = 20
  // and 10 x 0.5 = 5. The return from 0 to 30 works only if the speed is computed anew from base
  // and bonus, not scaled from the last speed.
  const Call calls[] = {{true, 2.0f, 20.0f}, {false, 5.0f, 30.0f}, {true, 0.0f, 0.0f},
                        {true, 2.0f, 30.0f}, {false, 0.0f, 20.0f}, {true, 0.5f, 5.0f}};
  for (const Call& c : calls) {
    if (c.multiplier) {
      s.SetGlobalMultiplier(c.value);
    } else {
      s.SetClimbBonus(c.value);
    }
    EXPECT_FLOAT_EQ(s.m_climbSpeed, c.speed) << (c.multiplier ? "multiplier " : "bonus ") << c.value;
  }
}

TEST_F(ClimbStatesTest, LightningTrailsShowTheDecadeOfTheSpeed) {
  std::vector<engine::GameObject*> trails;
  ClimbPlayer p = SpawnPlayer({0, 0, -10}, [&](engine::GameObject& go) {
    for (int i = 0; i < 2; ++i) {
      trails.push_back(&Create("Trail" + std::to_string(i), &go.transform()));
      trails.back()->SetActive(false);
    }
    go.GetComponent<StaminaClimbState>()->m_lightningTrails = {trails[0], trails[1]};
  });
  struct Case {
    float speed;
    int trail;
  };
  // Speeds from 10 up to 99 show the first trail and 100 the second. 1000 stays on the second
  // because there are only two, and anything below 10, zero and negative speeds included, shows
  // none.
  for (const Case k : {Case{0, -1}, Case{9, -1}, Case{10, 0}, Case{99, 0}, Case{100, 1},
                       Case{1000, 1}, Case{-5, -1}}) {
    SCOPED_TRACE(k.speed);
    p.climb->UpdateLightningTrails(k.speed);
    EXPECT_EQ(p.climb->currentLightningTrail(), k.trail);
    EXPECT_EQ(trails[0]->activeSelf(), k.trail == 0);
    EXPECT_EQ(trails[1]->activeSelf(), k.trail == 1);
  }
  // The bonus shows base + bonus, whatever the multiplier.
  p.climb->SetGlobalMultiplier(0.0f);
  // 10 + 95 = 105 selects the second trail, although the multiplier of 0 makes the climb speed
  // itself 0.
  p.climb->SetClimbBonus(95.0f);
  EXPECT_EQ(p.climb->currentLightningTrail(), 1);
}

}  // namespace
}  // namespace idle::testing
