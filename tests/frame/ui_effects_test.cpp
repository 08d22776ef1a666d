/*
 * Checks the components that animate or fit the interface: pressed buttons, panels that slide or
 * scale in, a decorated slider, and backgrounds and canvases fitted to the screen. Each test
 * builds its widgets on the fixture's canvas, sends pointer events or calls the component, then
 * steps time and compares positions, scales or colours at chosen moments. Several tests set the
 * time scale to 0 to show that an animation runs on real time, and the shared teardown sets it
 * back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "frame/ui_effects/button_effect_logic.h"
#include "frame/ui_effects/canvas_scaler_fitter.h"
#include "frame/ui_effects/size_bg_init.h"
#include "frame/ui_effects/slider_effect_logic.h"
#include "frame/ui_effects/ui_show_effect.h"
#include "tests/frame/popup_test_support.h"

namespace frame {
namespace {

using engine::Vec2;
using engine::Vec3;

class UiEffectsTest : public testing::UiFrameFixture {
 protected:
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    UiFrameFixture::TearDown();
  }
  engine::EventSystem& events() { return runtime().Service<engine::EventSystem>(); }
  // The middle of a 720 by 1280 screen, where the button and the slider under test are hit.
  static constexpr Vec2 kCentre{360.0f, 640.0f};
};

// ---------------------------------------------------------------------------
// Effect button

struct ButtonCase {
  const char* name;
  bool hasEffect;
  bool hasSound;
};

class ButtonEffectTest : public UiEffectsTest, public ::testing::WithParamInterface<ButtonCase> {};

// The pulse is applied to the separate Graphic child, while the root object receives the pointer.
// Sound and pulse are switched independently, but the down, up and click signals must fire in
// every setting.
TEST_P(ButtonEffectTest, PressAndReleaseSoundAndPulseAsSet) {
  MakeAudio();
  ButtonEffectLogic* button = nullptr;
  engine::RectTransform* graphic = nullptr;
  Build([&] {
    engine::RectTransform& rect = engine::CreateUiObject("Play", &Canvas().transform());
    rect.SetSizeDelta({200.0f, 100.0f});
    rect.gameObject().AddComponent<engine::Image>();
    graphic = &engine::CreateUiObject("Graphic", &rect.transform());
    button = &rect.gameObject().AddComponentWith<ButtonEffectLogic>([&](ButtonEffectLogic& b) {
      b.hasEffect = GetParam().hasEffect;
      b.hasSound = GetParam().hasSound;
      b.SetRenderTransform(&graphic->transform());
    });
  });
  int downs = 0, ups = 0, clicks = 0;
  auto c1 = button->onDown.Connect([&] { ++downs; });
  auto c2 = button->onUp.Connect([&] { ++ups; });
  auto c3 = button->onClick().Connect([&] { ++clicks; });
  // Without the effect the scale must stay at 1 throughout, so the same checks serve both
  // settings.
  const float pulsed = GetParam().hasEffect ? 1.1f : 1.0f;

  events().PointerDown(kCentre);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(Plays("button"), GetParam().hasSound ? 1 : 0);
  // The press starts an animation and does not jump: the scale is still 1 now and reaches 1.1
  // within a quarter of a second.
  EXPECT_FLOAT_EQ(graphic->localScale().x, 1.0f);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(graphic->localScale().x, pulsed);

  events().PointerUp(kCentre);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  // Release likewise leaves the scale unchanged at first; it is on its way down after 0.1 seconds
  // and back at 1 after 0.25.
  EXPECT_FLOAT_EQ(graphic->localScale().x, pulsed);
  StepSeconds(0.1f);
  if (GetParam().hasEffect) {
    EXPECT_LT(graphic->localScale().x, 1.1f);
  }
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(graphic->localScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Settings, ButtonEffectTest,
                         ::testing::Values(ButtonCase{"EffectAndSound", true, true},
                                           ButtonCase{"SoundOnly", false, true},
                                           ButtonCase{"Plain", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Show effect

struct SlideCase {
  const char* name;
  ShowEffectType type;
  Vec2 size;
  // A sized panel is moved by its own size plus 100: a 300 wide panel at x 10 hides at 10 - 400 =
  // -390. For a panel of zero size, half the screen plus 100 is used and the shown position is not
  // added, giving 360 + 100 = 460 across and 640 + 100 = 740 up or down. Directions name the
  // movement on showing, so Down starts at the larger y.
  Vec2 hidden;     // for a panel shown at (10, 20)
  // Given relative to the shown position. Left moves rightwards and passes its goal by 15, so the
  // sign is opposite to the side it came from; vertical slides have none.
  Vec2 overshoot;  // reached at the end of the slide, before settling
};

class ShowEffectTest : public UiEffectsTest, public ::testing::WithParamInterface<SlideCase> {
 protected:
  // With active false the component is added to an object that is switched off, so a test can
  // prepare the scale or time before the first showing. The effect type, the show type and the
  // rectangle are set while the component is being added.
  UIShowEffect& MakePanel(ShowEffectType type, Vec2 size, ShowType showType, bool active) {
    UIShowEffect* made = nullptr;
    Build([&] {
      engine::RectTransform& rect = engine::CreateUiObject("Panel", &Canvas().transform());
      rect.SetSizeDelta(size);
      rect.SetAnchoredPosition({10.0f, 20.0f});
      rect.gameObject().SetActive(active);
      made = &rect.gameObject().AddComponentWith<UIShowEffect>([&](UIShowEffect& e) {
        e._rect = &rect;
        e.showType = showType;
        e.showEffectTypeState = type;
      });
    });
    return *made;
  }
};

TEST_P(ShowEffectTest, SlidesFromItsHiddenPositionOvershootsAndSettles) {
  const SlideCase& c = GetParam();
  UIShowEffect& effect = MakePanel(c.type, c.size, ShowType::Automatic, /*active=*/false);
  engine::RectTransform& rect = *effect._rect;
  engine::Time::SetTimeScale(0.0f);  // real-time tweens by default
  // Switching the object on starts the automatic showing at once, so the panel is already at its
  // hidden position before any step.
  effect.gameObject().SetActive(true);
  EXPECT_EQ(effect.hiddenPosition(), c.hidden);
  EXPECT_EQ(rect.anchoredPosition(), c.hidden);
  StepSeconds(0.25f);
  // For Left this is 10 + 15 = 25; the remaining 0.15 seconds bring it back to exactly 10.
  EXPECT_NEAR(rect.anchoredPosition().x, 10.0f + c.overshoot.x, 0.5f);
  StepSeconds(0.15f);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(10.0f, 20.0f));

  effect.Hide();
  StepSeconds(0.1f);
  // Hiding plays the movement in reverse: first out to the overshoot point, then away to the
  // hidden position.
  EXPECT_NEAR(rect.anchoredPosition().x, 10.0f + c.overshoot.x, 0.5f);
  StepSeconds(0.3f);
  EXPECT_EQ(rect.anchoredPosition(), c.hidden);
  EXPECT_FALSE(effect.gameObject().activeSelf()) << "automatic effects switch off when hidden";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ShowEffectTest,
    ::testing::Values(
        SlideCase{"Left", ShowEffectType::Left, {300, 200}, {10 - 400, 20}, {15, 0}},
        SlideCase{"Right", ShowEffectType::Right, {300, 200}, {10 + 400, 20}, {-15, 0}},
        SlideCase{"Down", ShowEffectType::Down, {300, 200}, {10, 20 + 300}, {0, 0}},
        SlideCase{"Up", ShowEffectType::Up, {300, 200}, {10, 20 - 300}, {0, 0}},
        SlideCase{"StretchedLeft", ShowEffectType::Left, {0, 0}, {-460, 0}, {15, 0}},
        SlideCase{"StretchedRight", ShowEffectType::Right, {0, 0}, {460, 0}, {-15, 0}},
        SlideCase{"StretchedDown", ShowEffectType::Down, {0, 0}, {0, 740}, {0, 0}},
        SlideCase{"StretchedUp", ShowEffectType::Up, {0, 0}, {0, -740}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowEffectTest, ScaleGrowsToTheScaleItHadAndShrinksAway) {
  UIShowEffect& effect = MakePanel(ShowEffectType::Scale, {100, 100}, ShowType::Automatic, false);
  // The scale is set before the first showing because the effect takes the object's own scale as
  // its goal. It then starts from 0 and grows to 2.
  effect.transform().SetLocalScale(Vec3(2.0f));
  effect.gameObject().SetActive(true);
  EXPECT_EQ(effect.transform().localScale(), Vec3(0.0f));
  StepSeconds(0.3f);
  EXPECT_EQ(effect.transform().localScale(), Vec3(2.0f));
  effect.Hide();
  StepSeconds(0.3f);
  EXPECT_FALSE(effect.gameObject().activeSelf());
  // Hiding has left the scale at 0. Reading the goal again at this point would make the panel grow
  // to nothing.
  effect.gameObject().SetActive(true);
  StepSeconds(0.3f);
  EXPECT_EQ(effect.transform().localScale(), Vec3(2.0f)) << "the shown scale is kept";
}

// A manual effect ignores being enabled: the panel stays at its shown position until Show moves it
// to 10 - 400 = -390 and slides it in. After Hide the object remains active, merely out of view.
TEST_F(ShowEffectTest, AManualEffectWaitsForShowAndItsHideLeavesTheObjectOn) {
  UIShowEffect& effect = MakePanel(ShowEffectType::Left, {300, 200}, ShowType::Manual, true);
  engine::RectTransform& rect = *effect._rect;
  StepSeconds(0.5f);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(10.0f, 20.0f)) << "enabling does not show it";
  effect.Show();
  EXPECT_EQ(rect.anchoredPosition(), Vec2(-390.0f, 20.0f));
  StepSeconds(0.5f);
  effect.Hide();
  StepSeconds(0.5f);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(-390.0f, 20.0f));
  EXPECT_TRUE(effect.gameObject().activeSelf());

  // If the hidden position were worked out again for the new width, it would be 10 - 700 = -690.
  rect.SetSizeDelta({600.0f, 200.0f});
  effect.Show();
  EXPECT_EQ(effect.hiddenPosition(), Vec2(-390.0f, 20.0f)) << "computed once";
}

TEST_F(ShowEffectTest, ShowingDuringAHideKeepsThePanelOn) {
  UIShowEffect& effect = MakePanel(ShowEffectType::Right, {300, 200}, ShowType::Automatic, true);
  // Lets the automatic opening finish, so that Hide starts from the shown position.
  StepSeconds(0.5f);
  effect.Hide();
  StepSeconds(0.2f);
  // Show arrives while the hide is still running. The long wait that follows covers the time at
  // which that hide would have switched the panel off.
  effect.Show();
  StepSeconds(1.0f);
  EXPECT_TRUE(effect.gameObject().activeSelf());
  EXPECT_EQ(effect._rect->anchoredPosition(), Vec2(10.0f, 20.0f));
}

// ---------------------------------------------------------------------------
// Slider decoration

class SliderEffectTest : public UiEffectsTest {
 protected:
  // Builds a slider with its fill, icon and text and keeps pointers to them in the fixture. The
  // objects belong to the scene, so the pointers are good only while it lives. The closing step
  // gives the effect a frame to apply its starting look.
  SliderEffectLogic& MakeSlider(float value, bool hasEffect) {
    SliderEffectLogic* made = nullptr;
    Build([&] {
      engine::RectTransform& rect = engine::CreateUiObject("Volume", &Canvas().transform());
      rect.SetSizeDelta({400.0f, 60.0f});
      rect.gameObject().AddComponent<engine::Image>();
      slider_ = &rect.gameObject().AddComponent<engine::Slider>();
      // The value is in place before the effect is added, so the starting look is computed from it
      // and not from a change event.
      slider_->SetValueWithoutNotify(value);
      fill_ = &engine::CreateUiObject("Fill", &rect.transform())
                   .gameObject()
                   .AddComponent<engine::Image>();
      icon_ = &engine::CreateUiObject("Icon", &rect.transform())
                   .gameObject()
                   .AddComponent<engine::Image>();
      // The children ignore the pointer, so a press at the centre reaches the slider's own object,
      // which carries the effect.
      fill_->SetRaycastTarget(false);
      icon_->SetRaycastTarget(false);
      text_ = &engine::CreateUiObject("Text", &rect.transform())
                   .gameObject()
                   .AddComponent<engine::Text>();
      text_->SetRaycastTarget(false);
      // The text starts invisible, which lets the hold test see it fade in.
      text_->SetAlpha(0.0f);
      made = &rect.gameObject().AddComponentWith<SliderEffectLogic>([&](SliderEffectLogic& s) {
        s.hasEffect = hasEffect;
        s.slider = slider_;
        s.fillImageSlider = fill_;
        s.icon = icon_;
        s.sliderText = text_;
      });
    });
    Step();
    return *made;
  }
  engine::Slider* slider_ = nullptr;
  engine::Image* fill_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Text* text_ = nullptr;
};

// The fill goes from red at 0 to green at 1, so one half gives equal parts of both. A later
// SetValue updates the text and the colour without a step.
TEST_F(SliderEffectTest, AHalfSliderShowsFiftyPercentInAMixedFill) {
  MakeSlider(0.5f, true);
  EXPECT_EQ(text_->text(), "50%");
  EXPECT_EQ(fill_->color(), (engine::Color{0.5f, 0.5f, 0.0f, 1.0f}));
  slider_->SetValue(1.0f);
  EXPECT_EQ(text_->text(), "100%");
  EXPECT_EQ(fill_->color(), engine::Color::Green());
}

// The starting text and colour are applied even with the effect off. After that neither a value
// change nor a press alters anything.
TEST_F(SliderEffectTest, WithoutEffectTheStartingLookStays) {
  MakeSlider(0.0f, false);
  EXPECT_EQ(text_->text(), "0%");
  EXPECT_EQ(fill_->color(), engine::Color::Red());
  slider_->SetValue(0.75f);
  EXPECT_EQ(text_->text(), "0%");
  events().PointerDown(kCentre);
  EXPECT_EQ(icon_->transform().localScale(), Vec3(1.0f));
}

TEST_F(SliderEffectTest, HoldingTiltsTheIconAndFadesTheTextInOnRealTime) {
  SliderEffectLogic& effect = MakeSlider(0.2f, true);
  int downs = 0;
  auto c = effect.onDown.Connect([&] { ++downs; });
  engine::Time::SetTimeScale(0.0f);
  events().PointerDown(kCentre);
  EXPECT_EQ(downs, 1);
  // The icon's scale and tilt change at once on the press; just the text alpha is animated, and it
  // completes although the time scale is 0.
  EXPECT_EQ(icon_->transform().localScale(), Vec3(0.9f));
  EXPECT_NEAR(engine::EulerAngles(icon_->transform().localRotation()).z, 20.0f, 1e-3f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(text_->alpha(), 1.0f);
  events().PointerUp(kCentre);
  EXPECT_EQ(icon_->transform().localScale(), Vec3(1.0f));
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(text_->alpha(), 0.0f);
}

// ---------------------------------------------------------------------------
// Screen fitting

struct BackgroundCase {
  const char* name;
  Vec2 image;
  Vec2 screen;
  Vec2 size;
  Vec2 position;
};

class BackgroundFitTest : public ::testing::TestWithParam<BackgroundCase> {};

// The canvas keeps the reference height on wide screens and the reference width on tall ones, and
// the image is scaled evenly until it covers both sides. Taller has a 720 by 1600 canvas: the
// larger ratio is 1600 / 1280 = 1.25, giving 900 by 1600. The y offset is half the image height
// minus the fitted height, here (1280 - 1600) / 2 = -160.
TEST_P(BackgroundFitTest, CoversTheScreen) {
  const BackgroundCase& c = GetParam();
  const SizeBgInit::Fit fit = SizeBgInit::Compute(c.image, {720.0f, 1280.0f}, c.screen);
  EXPECT_NEAR(fit.size.x, c.size.x, 0.01f);
  EXPECT_NEAR(fit.size.y, c.size.y, 0.01f);
  EXPECT_NEAR(fit.anchoredPosition.x, c.position.x, 0.01f);
  EXPECT_NEAR(fit.anchoredPosition.y, c.position.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackgroundFitTest,
    ::testing::Values(
        BackgroundCase{"ReferenceAspect", {720, 1280}, {1080, 1920}, {720, 1280}, {0, 0}},
        BackgroundCase{"Taller", {720, 1280}, {720, 1600}, {900, 1600}, {0, -160}},
        BackgroundCase{"Wider", {720, 1280}, {960, 1280}, {960, 1706.67f}, {0, -213.33f}},
        BackgroundCase{"Landscape", {1920, 1080}, {1280, 720}, {2275.56f, 1280}, {0, -100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiEffectsTest, TheBackgroundIsFittedWhenCreated) {
  // The screen size is set before the build because the fit happens while the component is
  // created; the checks below run without a step. The numbers are those of the Taller row above.
  engine::Screen::SetSize(720, 1600);
  engine::RectTransform* bg = nullptr;
  Build([&] {
    engine::CanvasScaler& scaler = *Canvas().gameObject().GetComponent<engine::CanvasScaler>();
    bg = &engine::CreateUiObject("Background", &Canvas().transform());
    bg->SetSizeDelta({720.0f, 1280.0f});
    bg->gameObject().AddComponentWith<SizeBgInit>([&](SizeBgInit& s) {
      s.bg = bg;
      s.canvasScaler = &scaler;
    });
  });
  EXPECT_EQ(bg->sizeDelta(), Vec2(900.0f, 1600.0f));
  EXPECT_EQ(bg->anchoredPosition(), Vec2(0.0f, -160.0f));
}

struct MatchCase {
  const char* name;
  int width;
  int height;
  float match;
};

class CanvasFitTest : public UiEffectsTest, public ::testing::WithParamInterface<MatchCase> {};

// The reference ratio is 720 / 1280 = 0.5625. An equal or larger ratio, such as 1080 / 1600 =
// 0.675, matches height with 1, and a smaller one, 720 / 1600 = 0.45, matches width with 0.
TEST_P(CanvasFitTest, MatchesHeightOnScreensAtLeastAsWideAsTheReference) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  engine::CanvasScaler* scaler = nullptr;
  Build([&] {
    scaler = Canvas().gameObject().GetComponent<engine::CanvasScaler>();
    // No case expects 0.5, so the test passes only if the fitter really writes its value.
    scaler->SetMatchWidthOrHeight(0.5f);
    Canvas().gameObject().AddComponent<CanvasScalerFitter>();
  });
  Step();
  EXPECT_EQ(scaler->matchWidthOrHeight(), GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(MatchCase{"Reference", 720, 1280, 1.0f},
                                           MatchCase{"Narrower", 720, 1600, 0.0f},
                                           MatchCase{"Wider", 1080, 1600, 1.0f},
                                           MatchCase{"Landscape", 1280, 720, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiEffectsTest, ACameraCanvasIsGivenTheMainCamera) {
  Build([&] {
    engine::GameObject& cam = Create("Main Camera");
    // The tag marks this camera as the main one.
    cam.SetTag(std::string(engine::kMainCameraTag));
    cam.AddComponent<engine::Camera>();
    Canvas().SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    Canvas().gameObject().AddComponentWith<CanvasScalerFitter>(
        [](CanvasScalerFitter& f) { f.renderMode = engine::RenderMode::ScreenSpaceCamera; });
  });
  // The camera is assigned during the first step and not while building, so code that runs earlier
  // must expect a null camera.
  EXPECT_EQ(Canvas().worldCamera(), nullptr);
  Step();
  // A fatal check, because the next line dereferences the camera.
  ASSERT_NE(Canvas().worldCamera(), nullptr);
  EXPECT_TRUE(Canvas().worldCamera()->Available());
}

}  // namespace
}  // namespace frame
