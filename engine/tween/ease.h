#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in
// between. OutQuad is the library default.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back curves (about 10 % past the end).
inline constexpr float kDefaultBackOvershoot = 1.70158f;
// Amplitude and period of the Elastic curves (period as a fraction of the duration).
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

struct EaseParams {
  Ease ease = kDefaultEase;
  // Back: overshoot; Elastic: amplitude (values below 1 act as 1).
  float overshoot = 0.0f;  // 0: the curve's default
  // Elastic: period as a fraction of the duration.
  float period = 0.0f;  // 0: the curve's default
};

// t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t);
float EvaluateEase(const EaseParams& params, float t);

// The enum's own spelling ("OutQuad", "InOutBack", ...); nullopt when unknown.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
