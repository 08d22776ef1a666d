/*
 * Supplies the scalar, vector and rotation helpers behind the math header. Angles go in and out in
 * degrees and become radians only around the trigonometric calls. Inputs without a usable
 * direction, such as zero vectors, get a fixed fallback instead of a division by zero. Rotations
 * share one convention: Euler builds y * x * z, EulerAngles undoes that order, and LookRotation
 * turns +Z towards the given direction.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The smallest normal float; squared lengths below it count as zero, so they are never used as
// divisors.
constexpr float kTinySqr = std::numeric_limits<float>::min();

// Some unit vector perpendicular to the unit vector v.
Vec3 AnyPerpendicular(const Vec3& v) {
  Vec3 p = glm::cross(v, Vec3Right);
  // When v lies almost along the right axis the first cross product vanishes, so the up axis is
  // used instead.
  if (SqrMagnitude(p) < 1e-6f) p = glm::cross(v, Vec3Up);
  return glm::normalize(p);
}

// Degrees wrapped into [0, 360); -0 becomes 0.
float Wrap360(double degrees) {
  double r = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
  if (r < 0.0) r += 360.0;
  const float f = static_cast<float>(r + 0.0);
  // A tiny negative angle such as -1e-9 ends just under 360 as a double but rounds to 360 as a
  // float, which would leave the range.
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

// ---- Scalars ---------------------------------------------------------------

float InverseLerp(float a, float b, float v) {
  // An empty range would divide by zero.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The tolerance grows with the larger value: near 1000 it is about 0.001. The denormal floor
  // lets two zeros pass the strict comparison.
  return std::fabs(b - a) <
         std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself, so repeated calls end exactly on it. A negative maxDelta fails this
  // test and moves the value away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  // Written as a negation so that a NaN length is caught too.
  if (!(length > 0.0f)) return 0.0f;
  // floor wraps negative values upwards: t = -1 with length 5 gives -1 + 5 = 4. The clamp absorbs
  // rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With t = 7 and length 5 the wrapped t is 7 and the result is 5 - 2 = 3.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round. Exactly
  // 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Steps towards the nearest equivalent of the target, so the result is not wrapped: from 350 to
  // 10 with a step of 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

namespace {

// Shared coefficients of the damped spring (Game Programming Gems 4, 1.10).
struct SpringStep {
  float omega;
  float decay;
};

SpringStep MakeSpringStep(float& smoothTime, float deltaTime) {
  // Written back through the reference, because the callers also use the raised value for their
  // speed limit. It keeps the division below finite.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial stands in for exp(-x): at x = 1 it gives 1 / 2.715, about 0.368.
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Without elapsed time the velocity is left untouched as well.
  if (!(deltaTime > 0.0f)) return current;
  const SpringStep step = MakeSpringStep(smoothTime, deltaTime);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance the spring sees is what enforces maxSpeed. The target is then moved to
  // match, so the real one is kept in originalTarget for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + step.omega * change) * deltaTime;
  velocity = (velocity - step.omega * temp) * step.decay;
  float output = target + (change + temp) * step.decay;
  // Never overshoot the original target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& targetIn, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  const SpringStep step = MakeSpringStep(smoothTime, deltaTime);
  const Vec3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
  const Vec3 target = current - change;
  const Vec3 temp = (velocity + step.omega * change) * deltaTime;
  velocity = (velocity - step.omega * temp) * step.decay;
  Vec3 output = target + (change + temp) * step.decay;
  // A positive dot product means the output lies beyond the target as seen from the start, the
  // vector form of the overshoot test.
  if (glm::dot(targetIn - current, output - targetIn) > 0.0f) {
    output = targetIn;
    velocity = Vec3Zero;
  }
  return output;
}

float SmoothingFactor(float k, float dt) {
  // Independent of the frame rate: two steps of dt / 2 leave the same remainder, exp(-k * dt), as
  // one step of dt.
  return 1.0f - std::exp(-k * dt);
}

int RoundHalfToEven(double v) {
  if (std::isnan(v)) return 0;
  const double floor = std::floor(v);
  const double fraction = v - floor;
  double rounded;
  if (fraction > 0.5) {
    rounded = floor + 1.0;
  } else if (fraction < 0.5) {
    rounded = floor;
  } else {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
  }
  return SaturatingFloatToInt32(rounded);
}

int RoundHalfToEven(float v) {
  return RoundHalfToEven(static_cast<double>(v));
}

std::int32_t SaturatingFloatToInt32(double v) {
  if (std::isnan(v)) return 0;
  // The limits are tested before the cast, since converting an out-of-range value to an integer is
  // undefined in C++. Values in range are cut towards zero.
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t SaturatingFloatToInt32(float v) {
  return SaturatingFloatToInt32(static_cast<double>(v));
}

// ---- Vectors ---------------------------------------------------------------

Vec3 Project(const Vec3& v, const Vec3& onto) {
  const float sqr = SqrMagnitude(onto);
  if (sqr < kTinySqr) return Vec3Zero;
  return onto * (glm::dot(v, onto) / sqr);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
  const float sqr = SqrMagnitude(n);
  if (sqr < kTinySqr) return v;
  // Dividing by the squared length means n need not be a unit vector.
  return v - n * (glm::dot(v, n) / sqr);
}

float Angle(const Vec3& a, const Vec3& b) {
  if (SqrMagnitude(a) * SqrMagnitude(b) < 1e-30f) return 0.0f;
  // atan2 keeps full precision near 0 and 180 degrees, unlike acos.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // The cross product's side of the axis gives the sign: from X to Y about Z is 90, from Y to X is
  // -90.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
  t = Clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  // A vector this short has no reliable direction to turn, so the blend is linear.
  if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  const Vec3 dirA = a / lengthA;
  const Vec3 dirB = b / lengthB;
  const float length = LerpUnclamped(lengthA, lengthB, t);
  const float cosine = glm::dot(dirA, dirB);
  // Nearly parallel directions give no stable rotation axis, and a normalized linear blend is as
  // good at such small angles. Opposite directions below take an arbitrary perpendicular axis
  // instead.
  if (cosine > 1.0f - 1e-6f) return glm::normalize(LerpUnclamped(dirA, dirB, t)) * length;
  const Vec3 axis =
      cosine < -1.0f + 1e-6f ? AnyPerpendicular(dirA) : glm::normalize(glm::cross(dirA, dirB));
  const float angle = std::acos(Clamp(cosine, -1.0f, 1.0f));
  return (glm::angleAxis(angle * t, axis) * dirA) * length;
}

SegmentPoint ClosestPointOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const Vec3 direction = SafeNormalize(ab);
  // t is a distance from a, not a fraction. For a segment from 0 to 10 on x and the point (4, 3,
  // 0) it is 4. A zero-length segment gives 0 and so the point a.
  const float t = Clamp(glm::dot(p - a, direction), 0.0f, glm::length(ab));
  return {a + direction * t, t};
}

// ---- Rotations -------------------------------------------------------------

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = SafeNormalize(axis);
  if (n == Vec3Zero) return QuatIdentity;
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(float x, float y, float z) {
  // Products apply from right to left: z first, then x, then y. EulerAngles relies on this order.
  return AngleAxis(y, Vec3Up) * AngleAxis(x, Vec3Right) * AngleAxis(z, Vec3Forward);
}

Vec3 EulerAngles(const Quat& qIn) {
  // The matrix formulas below hold only for a unit quaternion.
  const Quat q = glm::normalize(qIn);
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  // Elements (row, column) of the rotation matrix Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m01 = 2.0 * (x * y - w * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);  // -sin(x)
  const double m22 = 1.0 - 2.0 * (x * x + y * y);
  // Never negative, so x comes out between -90 and 90 before wrapping.
  const double cosX = std::hypot(m10, m11);
  double ex, ey, ez;
  if (cosX > 1e-6) {
    ex = std::atan2(-m12, cosX);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: only y - z (x = +90) or y + z (x = -90) is defined.
    ez = 0.0;
    if (m12 < 0.0) {
      ex = 0.5 * 3.14159265358979323846;
      ey = std::atan2(m01, m00);
    } else {
      ex = -0.5 * 3.14159265358979323846;
      ey = std::atan2(-m01, m00);
    }
  }
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  return {Wrap360(ex * kToDeg), Wrap360(ey * kToDeg), Wrap360(ez * kToDeg)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 f = SafeNormalize(from);
  const Vec3 t = SafeNormalize(to);
  if (f == Vec3Zero || t == Vec3Zero) return QuatIdentity;
  const float cosine = glm::dot(f, t);
  if (cosine >= 1.0f - 1e-6f) return QuatIdentity;
  // Any perpendicular axis serves for a half turn, and the formula below would divide by nearly
  // zero here.
  if (cosine <= -1.0f + 1e-6f) return glm::angleAxis(kPi, AnyPerpendicular(f));
  const Vec3 axis = glm::cross(f, t);
  // s is twice the cosine of half the angle, which spares trigonometric calls. For a 90 degree
  // turn cosine is 0, s is about 1.414 and w about 0.707.
  const float s = std::sqrt((1.0f + cosine) * 2.0f);
  return glm::normalize(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = SafeNormalize(forward);
  if (f == Vec3Zero) return QuatIdentity;
  const Vec3 right = glm::cross(up, f);
  // With up missing or parallel to forward no right axis exists, so up is ignored.
  if (SqrMagnitude(right) <= 1e-12f) return FromToRotation(Vec3Forward, f);
  const Vec3 r = glm::normalize(right);
  // Recomputed because the given up need not be perpendicular to forward, and the matrix needs
  // orthogonal columns.
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(const Quat& a, const Quat& b) {
  const Quat d = glm::normalize(glm::conjugate(glm::normalize(a)) * glm::normalize(b));
  const double vector = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
  // q and -q are the same rotation; the absolute value picks the shorter turn, so the result lies
  // between 0 and 180.
  return static_cast<float>(2.0 * std::atan2(vector, std::fabs(double(d.w))) * 180.0 /
                            3.14159265358979323846);
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshooting.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
