/*
 * Tweens real Transform objects from the runtime fixture and checks position, rotation and scale
 * after a known number of steps. Most tweens use a linear ease, so the expected value is start
 * plus elapsed share times distance. Starting a new tween on a transform does not end the previous
 * one in these tests; they either let it run out or kill it by passing the transform as the
 * target.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

constexpr float kDt = 0.25f;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turns the +z axis by q and measures its angle around y, positive towards +x. atan2 gives -180 to
// 180, so a yaw of 270 reads as -90.
float YawDegrees(const glm::quat& q) {
  glm::vec3 f = q * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(f.x, f.z));
}

class TransformTweenTest : public testing::RuntimeFixture {};

TEST_F(TransformTweenTest, MovesInWorldAndLocalSpaceAndPerAxis) {
  auto& parent = Create("Parent");
  parent.transform().SetPosition({10, 0, 0});
  auto& go = Create("Child", &parent.transform());
  Transform& t = go.transform();
  // The target is in world space: x goes from 10 to 12, so halfway is 11, which is 1 relative to
  // the parent at 10.
  tween::Move(t, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
  Step(2, kDt);
  ExpectVec(t.position(), {11, 2, 0});
  ExpectVec(t.localPosition(), {1, 2, 0});
  // Without this the world move would still have half a second to run and would fight the next
  // tween over y.
  tween::Kill(&t);

  tween::LocalMoveY(t, 6.0f, 1.0f).SetEase(Ease::Linear);
  // Set before the first step, so the tween starts from y = 2 and is at 4 halfway to 6.
  t.SetLocalPosition({1, 2, 3});
  Step(2, kDt);
  ExpectVec(t.localPosition(), {1, 4, 3});  // only y moves
  t.SetLocalPosition({5, 4, 3});            // other axes stay free for others to change
  Step(2, kDt);
  ExpectVec(t.localPosition(), {5, 6, 3});

  // Relative, so 2 is a distance: the child is at world x 10 + 5 = 15 and ends at 17.
  tween::MoveX(t, 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
  Step(4, kDt);
  EXPECT_NEAR(t.position().x, 17.0f, 1e-4f);
}

TEST_F(TransformTweenTest, RotationsTakeTheShortWayOrTurnFullyThroughEulerAngles) {
  Transform& t = Create("Spinner").transform();
  tween::Rotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);  // shortest: -90
  Step(2, kDt);
  EXPECT_NEAR(YawDegrees(t.rotation()), -45.0f, 1e-3f);
  Step(2, kDt);
  EXPECT_NEAR(YawDegrees(t.rotation()), -90.0f, 1e-3f);

  t.SetRotation(glm::quat(1, 0, 0, 0));
  // As a quaternion, 360 degrees is the same as no turn, so the shortest way would not move at
  // all. This mode goes through the angles instead.
  tween::LocalRotate(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(1, kDt);
  EXPECT_NEAR(YawDegrees(t.localRotation()), 90.0f, 1e-3f);
  Step(1, kDt);
  // Half a turn may read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::abs(YawDegrees(t.localRotation())), 180.0f, 1e-3f);
  Step(2, kDt);
  // q and -q are the same rotation, so a dot product of 1 or -1 means back at the start.
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);

  // Speed-based rotation: 90 degrees at 180 degrees per second.
  Tween r = tween::Rotate(t, {0, 90, 0}, 180.0f).SetSpeedBased().SetEase(Ease::Linear);
  Step(1, kDt);
  EXPECT_NEAR(r.Duration(), 0.5f, 1e-4f);
  EXPECT_NEAR(YawDegrees(t.rotation()), 45.0f, 1e-3f);
}

TEST_F(TransformTweenTest, ScaleTweensAndPopupStyleScaleIn) {
  Transform& t = Create("Popup").transform();
  tween::Scale(t, 1.0f, 1.0f).From(glm::vec3(0.0f)).SetEase(Ease::Linear).SetUpdate(true);
  // From() applies the start value at once, before any step has run.
  ExpectVec(t.localScale(), {0, 0, 0});
  Step(2, kDt);
  ExpectVec(t.localScale(), {0.5f, 0.5f, 0.5f});
  tween::Kill(&t);
  // x and y keep the 0.5 at which the killed tween left them.
  tween::ScaleZ(t, 3.0f, 0.5f).SetEase(Ease::Linear);
  Step(2, kDt);
  ExpectVec(t.localScale(), {0.5f, 0.5f, 3.0f});
}

TEST_F(TransformTweenTest, PunchAndShakeReturnToTheStartAndStayWithinTheirStrength) {
  Transform& t = Create("Box").transform();
  t.SetLocalPosition({1, 1, 1});
  tween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 1);
  Step(2, kDt);
  EXPECT_GT(t.localScale().x, 1.1f);  // one swing out at the middle
  Step(2, kDt);
  ExpectVec(t.localScale(), {1, 1, 1});

  float furthest = 0.0f;
  Tween shake = tween::ShakePosition(t, 1.0f, 0.5f, 20).OnUpdate([&] {
    furthest = std::max(furthest, glm::length(t.localPosition() - glm::vec3(1, 1, 1)));
  });
  // Twenty steps of 0.05 make up the full second, and OnUpdate samples the offset along the way.
  Step(1, 0.05f);
  Step(19, 0.05f);
  // Guards against a shake that never moves, which would meet the upper bound as well.
  EXPECT_GT(furthest, 0.05f);
  // The strength of 0.5 limits each axis by itself, so the offset can reach the cube's diagonal,
  // 0.5 * sqrt(3), about 0.87.
  EXPECT_LE(furthest, 0.5f * std::sqrt(3.0f) + 1e-4f);
  EXPECT_FALSE(shake.IsActive());
  ExpectVec(t.localPosition(), {1, 1, 1});

  tween::PunchRotation(t, {0, 30, 0}, 0.5f);
  Step(2, kDt);
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(TransformTweenTest, PathAtASpeedFacesAheadAndEndsAtTheLastPoint) {
  Transform& t = Create("Walker").transform();
  PathOptions options;
  options.lookAhead = 0.01f;
  // With SetSpeedBased() the 2.0 is units per second. The path runs from the origin over two legs
  // of 2 units, so it lasts 4 / 2 = 2 s.
  Tween p = tween::MovePath(t, {{0, 0, 2}, {2, 0, 2}}, 2.0f, options)
                .SetSpeedBased()
                .SetEase(Ease::Linear);
  Step(2, kDt);  // 1 unit along the first leg (towards +z)
  ExpectVec(t.position(), {0, 0, 1});
  ExpectVec(t.forward(), {0, 0, 1});
  Step(3, kDt);  // 2.5 units: half a unit into the second leg (towards +x)
  ExpectVec(t.position(), {0.5f, 0, 2});
  ExpectVec(t.forward(), {1, 0, 0});
  EXPECT_NEAR(p.Duration(), 2.0f, 1e-5f);
  Step(3, kDt);
  ExpectVec(t.position(), {2, 0, 2});
  EXPECT_FALSE(p.IsActive());
}

TEST_F(TransformTweenTest, TweensOfATransformEndWithItsObject) {
  auto& go = Create("Gone");
  Tween t = tween::Move(go.transform(), {5, 0, 0}, 1.0f);
  bool killed = false;
  t.OnKill([&] { killed = true; });
  Step(1, kDt);
  runtime().Destroy(go);
  Step(2, kDt);
  EXPECT_FALSE(t.IsActive());
  // The tween ends with its object, but the OnKill callback is not run for it.
  EXPECT_FALSE(killed);
}

}  // namespace
}  // namespace engine
