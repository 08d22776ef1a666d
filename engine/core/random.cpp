/*
 * Turns 32-bit draws from one current source into integers, floats, points and rotations. The
 * helpers draw through Random::NextU32, which asks the installed source or the built-in generator;
 * integer ranges scale a draw directly, while floats and shapes go through Value. The order of
 * draws inside a helper shapes its result, so reordering them changes what a given seed yields.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

// Advances x in place, so two calls in a row on the same variable give different words, as Seed
// relies on.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// k must lie in 1 to 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

std::uint64_t DeviceSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct RandomState {
  DefaultRandomSource fallback{DeviceSeed()};
  // Points at the member above, so a copied or moved RandomState would still draw from the
  // original.
  RandomSource* source = &fallback;
};

RandomState& State() {
  static RandomState state;
  return state;
}

constexpr float kTwoPi = 2.0f * kPi;

}  // namespace

RandomSource::~RandomSource() = default;

DefaultRandomSource::DefaultRandomSource(std::uint64_t seed) {
  Seed(seed);
}

void DefaultRandomSource::Seed(std::uint64_t seed) {
  const std::uint64_t a = SplitMix64(seed);
  const std::uint64_t b = SplitMix64(seed);
  state_[0] = static_cast<std::uint32_t>(a);
  state_[1] = static_cast<std::uint32_t>(a >> 32);
  state_[2] = static_cast<std::uint32_t>(b);
  state_[3] = static_cast<std::uint32_t>(b >> 32);
  // The generator must never be all zero.
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t DefaultRandomSource::NextU32() {
  const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
  // Keeps the old state_[1], which is overwritten before t is mixed in.
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

void Random::InitState(std::uint64_t seed) {
  State().fallback.Seed(seed);
}

void Random::SetSource(RandomSource* source) {
  RandomState& s = State();
  s.source = source != nullptr ? source : &s.fallback;
}

void Random::ResetSource() {
  State().source = &State().fallback;
}

std::uint32_t Random::NextU32() {
  return State().source->NextU32();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened before subtracting because the span can exceed int: from -2000000000 to 2000000000 it
  // is 4000000000.
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // The high 32 bits of the product always fall in [0, range). For Range(1, 7) and a draw of
  // 0x80000000 the offset is 3 and the result 4.
  const std::uint64_t offset = (static_cast<std::uint64_t>(NextU32()) * range) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Random::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  const float t = Value();
  // This form gives lo at t = 0 and hi at t = 1 exactly.
  return Clamp(lo * (1.0f - t) + hi * t, lo, hi);
}

bool Random::Chance(float probability) {
  const float v = Value();
  // Value can return exactly 1, for which the comparison below would fail even at probability 1.
  if (probability >= 1.0f) return true;
  return v < probability;
}

Vec2 Random::InsideUnitCircle() {
  const float angle = kTwoPi * Value();
  // Area grows with the square of the radius, so without the root points would crowd the centre. A
  // draw of 0.25 gives radius 0.5.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::OnUnitSphere() {
  // Slices of equal height cover equal areas of a sphere, so a uniform z with a uniform angle is
  // uniform over the surface.
  const float z = 2.0f * Value() - 1.0f;
  const float angle = kTwoPi * Value();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius, hence the cube root.
  return direction * std::cbrt(Value());
}

Quat Random::RotationUniform() {
  // Uniform on the unit 3-sphere from three uniforms.
  const float u1 = Value();
  const float a = kTwoPi * Value();
  const float b = kTwoPi * Value();
  const float s1 = std::sqrt(1.0f - u1);
  const float s2 = std::sqrt(u1);
  // The squares of s1 and s2 add up to 1, so normalising only removes rounding error.
  return glm::normalize(
      Quat(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

}  // namespace engine
