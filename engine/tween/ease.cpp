/*
 * Turns linear progress into eased progress with one closed formula per curve, and maps curves to
 * and from their names. The overload that takes just an Ease wraps it in an EaseParams and calls
 * the full one, which clamps t, fills in defaults for unset parameters and switches on the curve.
 * Bounce, Elastic and Back are written in one direction and mirrored as 1 - f(1 - t) for the
 * other. No state is kept between calls.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at height 1; the later three bottom out at 0.75,
// 0.9375 and 0.984375. The constants depend on each other: n = d * d makes the first reach 1 at t
// = 1 / d, and at t = 2 / d the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic in, with amplitude a (>= 1) and period p (fraction of the duration).
float InElastic(float t, float a, float p) {
  // The power term is still 2^-10, about 0.001, at t = 0, so both ends are returned exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Phase shift that makes the wave hit 1 at t = 1. asin needs 1 / a <= 1, hence a >= 1; with a =
  // 1 the shift is p / 4.
  float s = p / (2.0f * kPi) * std::asin(1.0f / a);
  float u = t - 1.0f;
  return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
}

float OutElastic(float t, float a, float p) {
  return 1.0f - InElastic(1.0f - t, a, p);
}

// Stays below 0 until t = s / (s + 1), about 0.63 for s = 1.70158, then climbs to 1.
float InBack(float t, float s) {
  return t * t * ((s + 1.0f) * t - s);
}

// Indexed by the enum's value, so the order must match Ease entry for entry.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

float EvaluateEase(Ease ease, float t) {
  return EvaluateEase(EaseParams{ease}, t);
}

float EvaluateEase(const EaseParams& params, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // overshoot serves two families, and zero or less picks the default of each. A value of 0.5 is
  // used as it is by Back but raised to 1 for Elastic, whose asin(1 / a) has no result below that.
  const float back = params.overshoot > 0.0f ? params.overshoot : kDefaultBackOvershoot;
  const float amplitude =
      std::max(1.0f, params.overshoot > 0.0f ? params.overshoot : kDefaultElasticAmplitude);
  const float period = params.period > 0.0f ? params.period : kDefaultElasticPeriod;
  switch (params.ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo:
      // The formula gives 2^-10 at t = 0, not 0, so the end is pinned; OutExpo and InOutExpo pin
      // theirs for the same reason.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
      return InBack(t, back);
    case Ease::OutBack:
      return 1.0f - InBack(1.0f - t, back);
    case Ease::InOutBack: {
      // Each half is drawn at half height, which would shrink the overshoot. The larger s makes up
      // for it: 1.70158 becomes about 2.595, which dips by 20 % and, halved, by 10 % again.
      const float s = back * 1.525f;
      return t < 0.5f ? InBack(2.0f * t, s) / 2.0f
                      : (1.0f - InBack(2.0f - 2.0f * t, s)) / 2.0f + 0.5f;
    }
    case Ease::InElastic:
      return InElastic(t, amplitude, period);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
      return t < 0.5f ? InElastic(2.0f * t, amplitude, period) / 2.0f
                      : OutElastic(2.0f * t - 1.0f, amplitude, period) / 2.0f + 0.5f;
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only for a value outside the enum, which then acts as Linear.
  return t;
}

// Exact, case-sensitive match; the index found is the enum value.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  // A negative value turns into a huge index here, so the one bound check below covers both sides.
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
