/*
 * Compares the easing functions with a table of known curve values, then checks clamping, the
 * overshoot parameter and the mapping between curves and names. The table drives both the value
 * test and the name round trip. A curve without a row in it is therefore covered by neither loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace engine {
namespace {

// The end points have no field because each listed curve must give 0 at t = 0 and 1 at t = 1, back
// and elastic ones included.
struct EaseCase {
  Ease ease;
  float quarter;  // value at t = 0.25
  float half;     // value at t = 0.5
};

// Reference values of the standard curves.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.6835938f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009766f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317541f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, -0.0078125f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(TweenEase, CurvesMatchReferenceValuesAtKeyPoints) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-5f);
    // The tolerance is wider than at the ends because the table holds rounded decimals.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.quarter, 1e-4f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-4f);
  }
}

TEST(TweenEase, ProgressOutsideTheUnitRangeIsClamped) {
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InElastic, 2.0f), 1.0f);
}

TEST(TweenEase, OvershootChangesBackCurves) {
  // At t = 0.5 the usual out-back formula gives 0.875 + 0.125 * overshoot. That is the table's
  // 1.0876975 for an overshoot of about 1.7, and 1.25 for 3.
  EXPECT_GT(EvaluateEase(EaseParams{Ease::OutBack, 3.0f}, 0.5f), EvaluateEase(Ease::OutBack, 0.5f));
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreRejected) {
  // An empty optional never equals a curve, so a name that fails to parse fails here too.
  for (const EaseCase& c : kCases) EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
  EXPECT_FALSE(EaseFromName("OutQuadratic").has_value());
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
