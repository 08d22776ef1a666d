#pragma once
// Vector, angle and rotation helpers on GLM with the conventions the game
// code is written in: x right, y up, z forward; angles in degrees; a rotation
// of +90 degrees about up turns forward into right. Euler angles apply Z
// first, then X, then Y (q = qy * qx * qz).
//
// Scalar interpolation (Lerp, InverseLerp, Slerp, LerpAngle) clamps its
// parameter to [0, 1]; the ...Unclamped forms do not.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Vec3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Vec3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Vec3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec2 Vec2Zero{0.0f, 0.0f};
// GLM stores quaternions as (x, y, z, w) but constructs them as (w, x, y, z).
inline constexpr Quat QuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Lengths at or below this count as zero when normalising.
inline constexpr float kNormalizeEpsilon = 1e-5f;

// ---- Scalars ---------------------------------------------------------------

inline float Clamp(float v, float min, float max) {
  return v < min ? min : (v > max ? max : v);
}
inline int Clamp(int v, int min, int max) {
  return v < min ? min : (v > max ? max : v);
}
inline float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}

inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);

// +1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

// True when a and b differ by less than a millionth of the larger magnitude
// (or by a few denormals near zero).
bool Approximately(float a, float b);

// Moves current toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference target - current in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Interpolates between angles in degrees along the shortest way.
float LerpAngle(float a, float b, float t);
// MoveTowards for angles in degrees, taking the shortest way round.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring toward target reaching it in about smoothTime
// seconds. velocity is carried between calls by the caller. A time step of
// zero or less returns current unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Frame-rate independent easing weight for a sharpness k: 1 - e^(-k dt).
float SmoothingFactor(float k, float dt);

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0,
// 1.5 -> 2, -0.5 -> 0), saturated to the int range (NaN -> 0).
int RoundHalfToEven(float v);
int RoundHalfToEven(double v);

// Truncates toward zero, clamped to the int32 range; NaN gives 0.
std::int32_t SaturatingFloatToInt32(float v);
std::int32_t SaturatingFloatToInt32(double v);

// ---- Vectors ---------------------------------------------------------------

template <glm::length_t L>
glm::vec<L, float> LerpUnclamped(const glm::vec<L, float>& a, const glm::vec<L, float>& b,
                                 float t) {
  return a + (b - a) * t;
}
template <glm::length_t L>
glm::vec<L, float> Lerp(const glm::vec<L, float>& a, const glm::vec<L, float>& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

template <glm::length_t L>
float SqrMagnitude(const glm::vec<L, float>& v) {
  return glm::dot(v, v);
}
template <glm::length_t L>
float Distance(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
  return glm::length(b - a);
}

// Unit vector along v, or zero when |v| <= 1e-5.
template <glm::length_t L>
glm::vec<L, float> SafeNormalize(const glm::vec<L, float>& v) {
  const float length = glm::length(v);
  if (!(length > kNormalizeEpsilon)) return glm::vec<L, float>(0.0f);
  return v / length;
}

// v shortened to maxLength when longer.
template <glm::length_t L>
glm::vec<L, float> ClampMagnitude(const glm::vec<L, float>& v, float maxLength) {
  const float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

// Moves current toward target by at most maxDistanceDelta, never past it.
template <glm::length_t L>
glm::vec<L, float> MoveTowards(const glm::vec<L, float>& current, const glm::vec<L, float>& target,
                               float maxDistanceDelta) {
  const glm::vec<L, float> delta = target - current;
  const float sqr = SqrMagnitude(delta);
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

// v with its y set to zero.
inline Vec3 Horizontal(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

// Component of v along onto (zero when onto is zero).
Vec3 Project(const Vec3& v, const Vec3& onto);
// v with its component along the plane normal n removed (v when n is zero).
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n);

// Unsigned angle in degrees between two vectors, 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
// Angle from -> to in degrees, signed by the side of axis the rotation is on
// (positive when cross(from, to) points along axis, as right is from
// forward about up).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Spherical interpolation of vectors: direction turns along the great arc,
// length is interpolated linearly. t is clamped.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime);

struct SegmentPoint {
  Vec3 point;
  float distance;  // distance from the segment start along the segment
};
// Point of segment [a, b] closest to p. A segment shorter than 1e-5 gives a.
SegmentPoint ClosestPointOnSegment(const Vec3& p, const Vec3& a, const Vec3& b);

// ---- Rotations -------------------------------------------------------------

// Rotation by degrees about axis (identity for a zero axis).
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation from Euler angles in degrees: about Z, then X, then Y.
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}
// Euler angles in degrees, each in [0, 360), such that Euler(result) == q.
// At x = +-90 degrees (gimbal lock) z is reported as 0.
Vec3 EulerAngles(const Quat& q);

// Rotation whose +z is forward and whose +y is as close to up as possible.
// A zero forward gives the identity; an up parallel to forward gives the
// shortest rotation from world forward to forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3Up);
// Shortest rotation turning the direction from into the direction to.
Quat FromToRotation(const Vec3& from, const Vec3& to);

// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quat& a, const Quat& b);
// Spherical interpolation along the shortest way; t is clamped.
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
// Turns from toward to by at most maxDegreesDelta, never past it.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);

}  // namespace engine
