/*
 * Runs tweens on rects, graphics and canvas groups through the fixture's frame steps, checking
 * values halfway and at the end. Linear easing makes the halfway values plain averages. The second
 * test covers how tweens end early, by a kill on the shared Transform or by destruction of the
 * target.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

// A quarter is exact in binary, so four steps add up to exactly one second and the final values
// can be compared for equality.
constexpr float kDt = 0.25f;

using UiTweenTest = UiFixture;

TEST_F(UiTweenTest, ShortcutsDriveRectsGraphicsAndGroups) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage("Bar", canvas, {0, 0}, {100, 20});
  RectTransform& rect = image.rectTransform();
  Text& label = MakeRect("Label", canvas, {0, 0}, {100, 20}).gameObject().AddComponent<Text>();
  CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
  image.SetType(Image::Type::Filled);
  image.SetFillAmount(0.0f);

  tween::AnchorPos(rect, {100, 50}, 1.0f).SetEase(Ease::Linear);
  tween::SizeDelta(rect, {200, 40}, 1.0f).SetEase(Ease::Linear);
  tween::LocalRotateZ(rect, 360.0f, 1.0f).SetEase(Ease::Linear);
  tween::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
  tween::ColorTo(image, Color::Red(), 1.0f).SetEase(Ease::Linear);
  tween::Fade(label, 0.0f, 1.0f).SetEase(Ease::Linear);
  tween::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);

  // Half a second of a one-second tween: the height goes from 20 to 30 on its way to 40, and the
  // group's alpha from 1 to 0.75 on its way to 0.5.
  Step(2, kDt);
  EXPECT_NEAR(rect.anchoredPosition().x, 50, 1e-3f);
  EXPECT_NEAR(rect.sizeDelta().y, 30, 1e-3f);
  EXPECT_NEAR(EulerAngles(rect.localRotation()).z, 180.0f, 1e-2f);  // turning the long way round
  EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(image.color().g, 0.5f, 1e-4f);
  EXPECT_NEAR(label.alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(group.alpha(), 0.75f, 1e-4f);
  Step(2, kDt);
  EXPECT_NEAR(rect.anchoredPosition().y, 50, 1e-3f);
  EXPECT_EQ(image.color(), Color::Red());
  EXPECT_EQ(label.alpha(), 0.0f);
  EXPECT_EQ(tween::ActiveCount(), 0);
  // The moved rect is hit where it went.
  EXPECT_EQ(TopAt(At({100 + 90, 50})), &image.gameObject());
}

TEST_F(UiTweenTest, RectTweensBelongToTheTransformAndEndWithTheirTarget) {
  Canvas& canvas = MakeCanvas();
  Image& panel = MakeImage("Panel", canvas, {0, 0}, {100, 100});
  RectTransform& rect = panel.rectTransform();
  tween::AnchorPosX(rect, 300, 1.0f);
  tween::Scale(rect.transform(), 2.0f, 1.0f);
  // Both tweens are found under the Transform's address, although the slide was started on the
  // RectTransform.
  EXPECT_EQ(tween::Kill(&rect.transform()), 2);  // a slide and a scale stop together

  // A fade on real time runs while the game is frozen; destroying the image
  // ends it without its callbacks.
  bool completed = false;
  tween::Fade(panel, 0.0f, 1.0f).SetUpdate(true).OnComplete([&] { completed = true; });
  Time::SetTimeScale(0.0f);
  Step(2, kDt);
  EXPECT_LT(panel.alpha(), 1.0f);
  runtime().Destroy(panel.gameObject());
  // Another full second, well past the fade's end, so a surviving tween would have completed and
  // set the flag.
  Step(4, kDt);
  Time::SetTimeScale(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::testing
