/*
 * Checks the engine's Euler, rotation, vector and scalar helpers against values that can be worked
 * out by hand. Rotations are compared by the angle between them and wrapped angles through
 * DeltaAngle, because one rotation or heading can be written in several ways. Many checks
 * therefore lean on Angle and DeltaAngle, which have tests of their own against plain numbers.
 * Zero vectors, zero time steps and NaN appear throughout as inputs that need a defined result.
 * The tests share only constants and helpers, so they can run in any order.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Serves as input only: NaN compares unequal even to itself, so it could not be an expected value
// in EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// These are the opposites of Vec3Right, Vec3Up and Vec3Forward, needed for half turns, where two
// vectors alone do not fix the rotation axis.
constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};

::testing::AssertionResult VecNear(const Vec3& actual, const Vec3& expected, float tolerance) {
  // A NaN component makes the length NaN and this comparison false, so a NaN result fails instead
  // of slipping through.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(const Quat& actual, const Quat& expected) {
  const float angle = Angle(actual, expected);
  // The limit is in degrees. Comparing angles rather than components lets q and -q pass as equal,
  // since both describe one rotation.
  if (angle < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Difference of two angles in degrees, modulo 360.
float AngleGap(float a, float b) {
  // DeltaAngle is signed, hence the fabs. For example, 350 and -10 have a gap of 0, and 359.9995
  // and 0 a gap of 0.0005.
  return std::fabs(DeltaAngle(a, b));
}

// ---- Euler angles ------------------------------------------------------------

TEST(EulerTest, ElementaryRotationsFollowTheAxisConventions) {
  // Positive yaw takes +z to +x, positive pitch takes +z to -y, and positive roll takes +x to +y.
  // The remaining rotation tests rely on these signs.
  EXPECT_TRUE(VecNear(Euler(0, 90, 0) * Vec3Forward, Vec3Right, 1e-5f));  // yaw right
  EXPECT_TRUE(VecNear(Euler(90, 0, 0) * Vec3Forward, kDown, 1e-5f));      // pitch down
  EXPECT_TRUE(VecNear(Euler(0, 0, 90) * Vec3Right, Vec3Up, 1e-5f));       // roll left
}

// Each case ends elsewhere if the order changes. With yaw before roll, right would first turn to
// back, and the roll about z would then leave it there instead of giving up.
TEST(EulerTest, AppliesZThenXThenY) {
  // Z first: right rolls to up; yaw keeps up.
  EXPECT_TRUE(VecNear(Euler(0, 90, 90) * Vec3Right, Vec3Up, 1e-5f));
  // X first: forward pitches down; yaw keeps down.
  EXPECT_TRUE(VecNear(Euler(90, 90, 0) * Vec3Forward, kDown, 1e-5f));
  // A quaternion product applies its rightmost factor first, so this reads as Z, then X, then Y,
  // although Euler takes its arguments as x, y, z.
  const Quat expected =
      AngleAxis(40, Vec3Up) * AngleAxis(25, Vec3Right) * AngleAxis(-70, Vec3Forward);
  EXPECT_TRUE(SameRotation(Euler(25, 40, -70), expected));
}

TEST(EulerTest, RoundTripReturnsAnglesInZeroTo360) {
  struct Case {
    float x, y, z;
  };
  // Every pitch here lies strictly between -90 and 90, where a rotation has just one set of angles
  // modulo 360. The inputs can thus be compared one by one: -10 comes back as 350, and 400 as 40.
  const std::vector<Case> cases = {{0, 0, 0},      {10, 20, 30}, {-10, -20, -30},
                                   {45, 180, 270}, {89, 1, 2},   {-89, 359, 5},
                                   {30, 400, -45}, {0, 0, 180},  {60, -170, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    const Vec3 e = EulerAngles(Euler(c.x, c.y, c.z));
    for (float v : {e.x, e.y, e.z}) {
      // The range is half open, so a tiny negative angle must not be rounded up to 360 when it is
      // wrapped.
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    EXPECT_LT(AngleGap(e.x, c.x), 1e-3f);
    EXPECT_LT(AngleGap(e.y, c.y), 1e-3f);
    EXPECT_LT(AngleGap(e.z, c.z), 1e-3f);
  }
}

// Beyond 90 degrees of pitch the original angles cannot come back, only an equivalent set: (120,
// 10, 20) is the same rotation as (60, 190, 200). The test therefore rebuilds the rotation and
// compares that.
TEST(EulerTest, AnglesOutsideThePitchRangeStillDescribeTheSameRotation) {
  const std::vector<Vec3> cases = {{120, 10, 20}, {180, 0, 0}, {-135, 45, 90}, {200, 300, 10}};
  for (const Vec3& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    const Quat q = Euler(c);
    const Vec3 e = EulerAngles(q);
    // Values from 270 up to 360 stand for the negative pitches from -90 up to 0.
    EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
    EXPECT_TRUE(SameRotation(Euler(e), q));
  }
}

// At a pitch of 90 or -90, yaw and roll turn about the same vertical axis, so only their
// combination is defined. With roll reported as 0, yaw takes it all: (90, 30, 20) becomes (90, 10,
// 0), and (-90, 30, 20) becomes (-90, 50, 0).
TEST(EulerTest, GimbalLockReportsZeroRoll) {
  for (float pitch : {90.0f, -90.0f}) {
    SCOPED_TRACE(pitch);
    const Quat q = Euler(pitch, 30, 20);
    const Vec3 e = EulerAngles(q);
    EXPECT_LT(AngleGap(e.x, pitch), 1e-3f);
    EXPECT_LT(AngleGap(e.z, 0.0f), 1e-3f);
    EXPECT_TRUE(SameRotation(Euler(e), q));
  }
}

// ---- Directions and rotations ------------------------------------------------

TEST(LookRotationTest, KeyDirections) {
  EXPECT_TRUE(SameRotation(LookRotation(Vec3Forward), QuatIdentity));
  EXPECT_TRUE(SameRotation(LookRotation(Vec3Right), Euler(0, 90, 0)));
  // Facing back must come from a yaw. A half turn about x would face the same way but leave the
  // character's up pointing down.
  EXPECT_TRUE(SameRotation(LookRotation(kBack), Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(LookRotation(Vec3Zero), QuatIdentity));
  // Unnormalised input behaves like its direction.
  EXPECT_TRUE(SameRotation(LookRotation(Vec3{0, 0, 7}), QuatIdentity));
}

TEST(LookRotationTest, ForwardIsExactAndUpIsAsCloseAsPossible) {
  const Vec3 forward = glm::normalize(Vec3{1, -2, 3});
  const Vec3 up = glm::normalize(Vec3{0.3f, 1, 0.2f});
  const Quat q = LookRotation(forward, up);
  EXPECT_TRUE(VecNear(q * Vec3Forward, forward, 1e-5f));
  // The up hint is generally not perpendicular to forward, so what can be reached is its
  // projection onto the plane across forward.
  EXPECT_TRUE(VecNear(q * Vec3Up, glm::normalize(ProjectOnPlane(up, forward)), 1e-5f));

  // This hint is already perpendicular to forward, so it is met exactly once normalised and shows
  // up as a roll of -45 degrees.
  const Quat rolled = LookRotation(Vec3Forward, Vec3{1, 1, 0});
  EXPECT_TRUE(VecNear(rolled * Vec3Up, glm::normalize(Vec3{1, 1, 0}), 1e-5f));
}

// Here the hint has no part perpendicular to forward, which leaves the roll open. Only the facing
// direction is checked.
TEST(LookRotationTest, UpParallelToForwardStillFacesForward) {
  const Quat q = LookRotation(Vec3Up, Vec3Up);
  EXPECT_TRUE(VecNear(q * Vec3Forward, Vec3Up, 1e-5f));
}

TEST(AngleTest, UnsignedAngles) {
  EXPECT_FLOAT_EQ(Angle(Vec3Forward, Vec3Right), 90.0f);
  EXPECT_FLOAT_EQ(Angle(Vec3Forward, kBack), 180.0f);
  EXPECT_NEAR(Angle(Vec3Right, Vec3{3, 3, 0}), 45.0f, 1e-4f);
  EXPECT_EQ(Angle(Vec3Forward, Vec3Forward), 0.0f);
  // A zero vector has no direction, so the angle is defined as 0 on either side.
  EXPECT_EQ(Angle(Vec3Zero, Vec3Right), 0.0f);
  EXPECT_EQ(Angle(Vec3Right, Vec3Zero), 0.0f);
}

TEST(AngleTest, SignedAngleIsPositiveTurningRightAboutUp) {
  EXPECT_FLOAT_EQ(SignedAngle(Vec3Forward, Vec3Right, Vec3Up), 90.0f);
  EXPECT_FLOAT_EQ(SignedAngle(Vec3Forward, kLeft, Vec3Up), -90.0f);
  // Reversing the axis reverses the sign, even though both vectors stay the same.
  EXPECT_FLOAT_EQ(SignedAngle(Vec3Forward, Vec3Right, kDown), -90.0f);
  EXPECT_NEAR(SignedAngle(Vec3Forward, Vec3{-1, 0, 1}, Vec3Up), -45.0f, 1e-4f);
  EXPECT_EQ(SignedAngle(Vec3Zero, Vec3Right, Vec3Up), 0.0f);
}

TEST(RotationTest, AngleBetweenRotations) {
  EXPECT_NEAR(Angle(QuatIdentity, Euler(0, 90, 0)), 90.0f, 1e-3f);
  // The shorter arc counts: 20 degrees across zero, not 340 the other way.
  EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20.0f, 1e-3f);
  EXPECT_NEAR(Angle(QuatIdentity, -QuatIdentity), 0.0f, 1e-3f);  // same rotation
  // The cosine of the half angle is only about 1e-7 below 1 here, so an acos of the float dot
  // product would miss this tolerance.
  EXPECT_NEAR(Angle(QuatIdentity, Euler(0, 0.05f, 0)), 0.05f, 1e-3f);
}

TEST(RotationTest, RotateTowardsStepsAndStopsAtTarget) {
  const Quat target = Euler(0, 90, 0);
  const Quat step = RotateTowards(QuatIdentity, target, 30.0f);
  EXPECT_NEAR(Angle(QuatIdentity, step), 30.0f, 1e-3f);
  EXPECT_NEAR(Angle(step, target), 60.0f, 1e-3f);
  // A step larger than the remaining 90 degrees ends on the target instead of turning past it.
  EXPECT_TRUE(SameRotation(RotateTowards(QuatIdentity, target, 500.0f), target));
}

TEST(RotationTest, SlerpTakesTheShortWayAndClamps) {
  // Halfway along the short arc from 350 to 10 is 0; the long way round would give 180.
  const Quat half = Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f);
  EXPECT_TRUE(SameRotation(half, QuatIdentity));
  EXPECT_TRUE(SameRotation(Slerp(QuatIdentity, Euler(0, 90, 0), 2.0f), Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(SlerpUnclamped(QuatIdentity, Euler(0, 40, 0), 1.5f), Euler(0, 60, 0)));
}

TEST(RotationTest, FromToRotationTurnsFromIntoTo) {
  // The opposite pairs allow any perpendicular axis, so only the turned vector is compared, not
  // the rotation itself. The last pair has lengths 2 and 5, which must not affect the result.
  const std::vector<std::pair<Vec3, Vec3>> cases = {
      {Vec3Forward, Vec3Right}, {Vec3Up, Vec3{1, 2, 3}}, {Vec3Forward, kBack},
      {Vec3Up, kDown},          {Vec3Right, Vec3Right},  {Vec3{2, 0, 0}, Vec3{0, 0, 5}}};
  for (const auto& [from, to] : cases) {
    const Vec3 rotated = FromToRotation(from, to) * glm::normalize(from);
    EXPECT_TRUE(VecNear(rotated, glm::normalize(to), 1e-5f));
  }
  EXPECT_TRUE(SameRotation(FromToRotation(Vec3Zero, Vec3Up), QuatIdentity));
}

TEST(RotationTest, AngleAxisWithZeroAxisIsIdentity) {
  EXPECT_TRUE(SameRotation(AngleAxis(45, Vec3Zero), QuatIdentity));
  // The axis has length 5 and still gives a plain 90 degree turn, so its length must not scale the
  // angle.
  EXPECT_TRUE(VecNear(AngleAxis(90, Vec3{0, 5, 0}) * Vec3Forward, Vec3Right, 1e-5f));
}

// ---- Vector helpers ------------------------------------------------------------

TEST(VectorTest, SafeNormalizeTreatsLengthsUpTo1e5AsZero) {
  // The two short inputs bracket the cutoff: 0.9e-5 gives exactly zero, while 1.1e-5 is still
  // scaled up to unit length.
  EXPECT_EQ(SafeNormalize(Vec3{0.9e-5f, 0, 0}), Vec3Zero);
  EXPECT_EQ(SafeNormalize(Vec3Zero), Vec3Zero);
  EXPECT_TRUE(VecNear(SafeNormalize(Vec3{1.1e-5f, 0, 0}), Vec3Right, 1e-6f));
  EXPECT_TRUE(VecNear(SafeNormalize(Vec3{0, 3, 4}), Vec3{0, 0.6f, 0.8f}, 1e-6f));
  EXPECT_EQ(SafeNormalize(Vec2{0, 0}), Vec2Zero);
}

TEST(VectorTest, Projections) {
  // The length of the second vector cancels out: a dot product of 8 over a squared length of 4
  // gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
  EXPECT_TRUE(VecNear(Project(Vec3{3, 4, 5}, Vec3{0, 2, 0}), Vec3{0, 4, 0}, 1e-6f));
  EXPECT_EQ(Project(Vec3{3, 4, 5}, Vec3Zero), Vec3Zero);
  EXPECT_TRUE(VecNear(ProjectOnPlane(Vec3{3, 4, 5}, Vec3{0, 2, 0}), Vec3{3, 0, 5}, 1e-6f));
  // A zero normal defines no plane, so nothing is removed and the vector comes back whole.
  EXPECT_EQ(ProjectOnPlane(Vec3{3, 4, 5}, Vec3Zero), (Vec3{3, 4, 5}));
  EXPECT_EQ(Horizontal(Vec3{3, 4, 5}), (Vec3{3, 0, 5}));
}

TEST(VectorTest, MagnitudeHelpers) {
  EXPECT_TRUE(VecNear(ClampMagnitude(Vec3{0, 3, 4}, 1.0f), Vec3{0, 0.6f, 0.8f}, 1e-6f));
  // The length of 0.5 is below the limit, so the vector must come back unscaled, which the exact
  // comparison demands.
  EXPECT_EQ(ClampMagnitude(Vec3{0, 0.3f, 0.4f}, 1.0f), (Vec3{0, 0.3f, 0.4f}));
  EXPECT_FLOAT_EQ(Distance(Vec3{1, 1, 1}, Vec3{1, 4, 5}), 5.0f);
  EXPECT_FLOAT_EQ(SqrMagnitude(Vec3{1, 2, 2}), 9.0f);
  EXPECT_FLOAT_EQ(Distance(Vec2{0, 0}, Vec2{3, 4}), 5.0f);
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
  EXPECT_TRUE(VecNear(MoveTowards(Vec3Zero, Vec3{0, 0, 10}, 3.0f), Vec3{0, 0, 3}, 1e-6f));
  EXPECT_EQ(MoveTowards(Vec3Zero, Vec3{0, 0, 10}, 30.0f), (Vec3{0, 0, 10}));
  // Distance and step are both zero here, which would be 0 / 0 if the direction were normalised
  // without a check.
  EXPECT_EQ(MoveTowards(Vec3Right, Vec3Right, 0.0f), Vec3Right);
}

TEST(VectorTest, LerpClampsAndUnclampedExtrapolates) {
  EXPECT_EQ(Lerp(Vec3Zero, Vec3{2, 4, 6}, 0.5f), (Vec3{1, 2, 3}));
  EXPECT_EQ(Lerp(Vec3Zero, Vec3{2, 4, 6}, 2.0f), (Vec3{2, 4, 6}));
  EXPECT_EQ(LerpUnclamped(Vec3Zero, Vec3{2, 4, 6}, 2.0f), (Vec3{4, 8, 12}));
}

TEST(VectorTest, SlerpInterpolatesDirectionAndLength) {
  // Direction and length are blended separately: 45 degrees and the mean of 2 and 4. A straight
  // Lerp would give (1, 0, 2), whose length is only about 2.24.
  const Vec3 half = Slerp(Vec3Right * 2.0f, Vec3Forward * 4.0f, 0.5f);
  EXPECT_NEAR(glm::length(half), 3.0f, 1e-5f);
  EXPECT_NEAR(Angle(half, Vec3Right), 45.0f, 1e-3f);
  // Opposite directions still turn through a perpendicular.
  const Vec3 turned = Slerp(Vec3Right, kLeft, 0.5f);
  EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
  EXPECT_NEAR(Angle(turned, Vec3Right), 90.0f, 1e-3f);
}

TEST(VectorTest, ClosestPointOnSegment) {
  const Vec3 a{0, 0, 0};
  const Vec3 b{10, 0, 0};
  // The distance runs along the segment from a to the closest point, not from p to the segment:
  // (4, 3, 1) gives 4. Points beyond an end clamp to 0 or to the full length of 10.
  struct Case {
    Vec3 p, point;
    float distance;
  };
  const std::vector<Case> cases = {{{-5, 3, 0}, {0, 0, 0}, 0.0f},
                                   {{4, 3, 1}, {4, 0, 0}, 4.0f},
                                   {{15, -2, 0}, {10, 0, 0}, 10.0f}};
  for (const Case& c : cases) {
    const SegmentPoint result = ClosestPointOnSegment(c.p, a, b);
    EXPECT_TRUE(VecNear(result.point, c.point, 1e-6f));
    EXPECT_FLOAT_EQ(result.distance, c.distance);
  }
  // With both ends equal there is no direction to project on, so the shared point and distance 0
  // are expected.
  const SegmentPoint degenerate = ClosestPointOnSegment(Vec3{5, 5, 5}, b, b);
  EXPECT_EQ(degenerate.point, b);
  EXPECT_EQ(degenerate.distance, 0.0f);
}

TEST(VectorTest, SmoothDampReachesTargetWithoutOvershoot) {
  Vec3 position = Vec3Zero;
  Vec3 velocity = Vec3Zero;
  const Vec3 target{0, 0, 10};
  // The loop covers 5 seconds against a smoothing time of 0.3, ample to settle. The velocity
  // carries over between calls and must be the same variable each time.
  for (int i = 0; i < 300; ++i) {
    position = SmoothDamp(position, target, velocity, 0.3f, kInfinity, 1.0f / 60.0f);
    ASSERT_LE(position.z, target.z);
  }
  EXPECT_TRUE(VecNear(position, target, 1e-3f));
  Vec3 still{1, 2, 3};
  EXPECT_EQ(SmoothDamp(still, target, still, 0.3f, kInfinity, 0.0f), (Vec3{1, 2, 3}));
}

// ---- Scalars ---------------------------------------------------------------

TEST(ScalarTest, RoundHalfToEven) {
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values outside the int range stop
  // at its limits, and NaN gives 0.
  const std::vector<std::pair<double, int>> cases = {
      {0.5, 0},  {1.5, 2},  {2.5, 2},    {-0.5, 0}, {-1.5, -2},         {-2.5, -2},
      {0.49, 0}, {0.51, 1}, {-0.51, -1}, {3.0, 3},  {1e10, 2147483647}, {-1e10, -2147483648}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(RoundHalfToEven(value), expected) << value;
    EXPECT_EQ(RoundHalfToEven(static_cast<float>(value)), expected) << value;
  }
  EXPECT_EQ(RoundHalfToEven(kNaN), 0);
}

TEST(ScalarTest, SaturatingFloatToInt32) {
  // Fractions are cut toward zero, and out-of-range values stop at the nearest limit. A bare cast
  // of such values or of NaN would be undefined behaviour in C++.
  const std::vector<std::pair<double, std::int32_t>> cases = {
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 2147483647},
      {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
      {3e9, 2147483647},
      {-3e9, -2147483647 - 1},
      {2147483647.5, 2147483647},
      {1.9, 1},
      {-1.9, -1},
      {0.0, 0}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(SaturatingFloatToInt32(value), expected) << value;
    // As a float, 2147483647.5 rounds up to 2147483648, which is out of range and so also tests
    // the upper limit.
    EXPECT_EQ(SaturatingFloatToInt32(static_cast<float>(value)), expected) << value;
  }
}

TEST(ScalarTest, AngleWrapping) {
  struct Case {
    float current, target, delta;
  };
  // Deltas take the shorter way, and an exact half turn comes out as +180: 540 wraps to 180, and
  // -720 is the same heading as 0.
  const std::vector<Case> cases = {{0, 90, 90},   {10, 350, -20}, {350, 10, 20},
                                   {0, 180, 180}, {0, 540, 180},  {-720, 30, 30}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " " << c.target;
  }
  // The result continues from the start angle without wrapping: 350 + 20 * 0.5 is 360, not 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // On arrival the target is returned as it was given, 10 rather than the unwrapped 370.
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
  // Negative input wraps upward, unlike fmod, which would return -1.
  EXPECT_NEAR(Repeat(-1, 360), 359.0f, 1e-4f);
  EXPECT_NEAR(Repeat(725, 360), 5.0f, 1e-4f);
  // The value runs from 0 to 2 and back with a period of 4, so 3 is on the way down at 1, and 5 is
  // on the next way up at 1.
  EXPECT_NEAR(PingPong(3, 2), 1.0f, 1e-5f);
  EXPECT_NEAR(PingPong(5, 2), 1.0f, 1e-5f);
  EXPECT_EQ(Repeat(5, 0), 0.0f);
}

TEST(ScalarTest, InterpolationAndClamping) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_FLOAT_EQ(Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 2.0f), 6.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 10), 1.0f);
  // Equal ends would divide by zero, so 0 is the defined result.
  EXPECT_EQ(InverseLerp(2, 2, 3), 0.0f);
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10.0f);
  // The factor is 1 - exp(-rate * dt); 10 * 0.1 gives an exponent of -1, about 0.632. A zero time
  // step gives 0, meaning no movement.
  EXPECT_NEAR(SmoothingFactor(10, 0.1f), 1.0f - std::exp(-1.0f), 1e-6f);
  EXPECT_EQ(SmoothingFactor(10, 0), 0.0f);
}

TEST(ScalarTest, SignAndApproximately) {
  // Zero counts as positive, with either sign bit, so a caller multiplying by the sign does not
  // lose the value.
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.0f), 1.0f);
  EXPECT_EQ(Sign(-3.0f), -1.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  // The tolerance near zero is tighter than 1e-6, although a gap of about 1e-7 passes at 1.
  EXPECT_FALSE(Approximately(0.0f, 1e-6f));
}

TEST(ScalarTest, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  // At 4 units per second the distance of 10 takes at least 2.5 seconds, so these 5 seconds leave
  // time to slow down and settle.
  for (int i = 0; i < 300; ++i) {
    const float before = value;
    value = SmoothDamp(value, 10.0f, velocity, 0.5f, 4.0f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_LE(value - before, 4.0f / 60.0f + 1e-5f);  // max speed 4 per second
  }
  EXPECT_NEAR(value, 10.0f, 0.05f);
  // A zero time step must leave both the value and the carried velocity unchanged.
  float v = 1.0f;
  EXPECT_EQ(SmoothDamp(2.0f, 10.0f, v, 0.5f, kInfinity, 0.0f), 2.0f);
  EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace engine
