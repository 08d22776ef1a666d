/*
 * Checks the marker that points to a target, both while the target is in view and while it is not.
 * Each test moves the target with PlaceTarget, which runs a frame, and then reads what the
 * indicator worked out: the look in use, the screen point, the angle and the state of its holder
 * on the canvas. The holder carries the object built from the template for the current look.
 * Settings changed after PlaceTarget need another Step before they show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_ui_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/off_screen_indicator.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

// A 720 x 1280 screen, a camera at the origin looking along +z, an overlay
// canvas and an indicator whose target is a separate object.
class OffScreenIndicatorTest : public testing::UiFixture {
 protected:
  // The base set-up comes first, since creating objects needs the runtime. The camera must exist
  // before UiCameraFor can wrap it.
  void SetUp() override {
    UiFixture::SetUp();
    GameObject& cam = Create("Main Camera");
    cam.SetTag(std::string(kMainCameraTag));
    camera_ = &cam.AddComponent<Camera>();
    canvas_ = &MakeCanvas();
    target_ = &Create("Goal");
    GameObject& go = Create("Marker");
    indicator_ = &go.AddComponent<OffScreenIndicator>();
    indicator_->canvas = canvas_;
    indicator_->target = target_;
    indicator_->SetCamera(UiCameraFor(*camera_));
  }

  void PlaceTarget(const Vec3& p) {
    target_->transform().SetPosition(p);
    Canvas::ForceUpdateCanvases();
    Step();
  }
  // A template of a root with one image child.
  static Prefab Arrow(const std::string& childName) {
    // Captures the name by value, because the template is called later, when the argument may be
    // gone.
    return [childName](GameObject& root) {
      CreateUiObject(childName, &root.transform()).gameObject().AddComponent<Image>();
    };
  }

  // Borrowed pointers, filled in by SetUp. Once a test destroys one of these objects, its pointer
  // must not be used again.
  Camera* camera_ = nullptr;
  Canvas* canvas_ = nullptr;
  GameObject* target_ = nullptr;
  OffScreenIndicator* indicator_ = nullptr;
};

TEST_F(OffScreenIndicatorTest, EdgePointAndAngleFollowTheTarget) {
  const float m = indicator_->settings().edgeMargin;
  struct Case {
    const char* name;
    Vec3 target;
    bool onScreen;
    Vec2 point;
    float angle;
  };
  // Angles are degrees anticlockwise from the right. A target behind keeps its true side: x = -5
  // at z = -10 must point left, although dividing by the negative depth would mirror it to the
  // right. Straight behind has no side and goes to the bottom edge.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true, {360, 640}, 0},
      {"beside right", {100, 0, 10}, false, {720 - m, 640}, 0},
      {"beside left", {-100, 0, 10}, false, {m, 640}, 180},
      {"above", {0, 100, 10}, false, {360, 1280 - m}, 90},
      {"behind, to the left", {-5, 0, -10}, false, {m, 640}, 180},
      {"behind, to the right and below", {5, -5, -10}, false, {0, 0}, -45},
      {"straight behind", {0, 0, -10}, false, {360, m}, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceTarget(c.target);
    EXPECT_EQ(indicator_->isOnScreen(), c.onScreen);
    // Compared as plain numbers without wrapping, so left has to come out as 180 and not -180.
    EXPECT_NEAR(indicator_->angle(), c.angle, 0.5f);
    // A point of (0, 0) in the table means that no exact position is expected; such a row still
    // gets the margin and holder checks below.
    if (c.point != Vec2(0, 0)) {
      EXPECT_NEAR(indicator_->screenPoint().x, c.point.x, 0.5f);
      EXPECT_NEAR(indicator_->screenPoint().y, c.point.y, 0.5f);
    }
    // An edge point lies on the screen shrunk by the margin.
    const Vec2 p = indicator_->screenPoint();
    EXPECT_TRUE(p.x >= m - 0.5f && p.x <= 720 - m + 0.5f && p.y >= m - 0.5f &&
                p.y <= 1280 - m + 0.5f);
    // The holder sits at that point on the canvas.
    const Vec3 holder = indicator_->holder()->transform().position();
    EXPECT_NEAR(holder.x, p.x, 0.5f);
    EXPECT_NEAR(holder.y, p.y, 0.5f);
  }
}

TEST_F(OffScreenIndicatorTest, WithoutTemplatesNothingIsShown) {
  PlaceTarget({0, 0, 10});
  EXPECT_EQ(indicator_->lookInUse(), OffScreenIndicator::LookInUse::OnScreen);
  EXPECT_EQ(indicator_->indicatorObject(), nullptr);
  PlaceTarget({0, 0, -10});
  // The look follows the target even with no template to show for it, and the holder stays active.
  EXPECT_EQ(indicator_->lookInUse(), OffScreenIndicator::LookInUse::OffScreen);
  EXPECT_EQ(indicator_->indicatorObject(), nullptr);
  EXPECT_TRUE(indicator_->holder()->gameObject().activeSelf());
}

TEST_F(OffScreenIndicatorTest, TemplatesAreSwappedWhenTheLookChangesAndTinted) {
  indicator_->onScreenTemplate = Arrow("Dot");
  indicator_->offScreenTemplate = Arrow("Arrow");
  // Set before the first placement, so the colour is already there when the arrow is built.
  indicator_->settings().offScreen.color = Color(1, 0, 0, 0.5f);
  PlaceTarget({0, 0, 10});
  GameObject* shown = indicator_->indicatorObject();
  ASSERT_NE(shown, nullptr);
  // The object takes the target's name plus " Indicator", not the name of the template.
  EXPECT_EQ(shown->name(), "Goal Indicator");
  EXPECT_EQ(shown->transform().GetChild(0)->gameObject().name(), "Dot");
  EXPECT_EQ(shown->transform().parent(), &indicator_->holder()->transform());

  PlaceTarget({100, 0, 10});
  GameObject* arrow = indicator_->indicatorObject();
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(arrow, shown);
  // The tint has to reach the image on the child, as the template's root has none.
  Image* image = arrow->transform().GetChild(0)->gameObject().GetComponent<Image>();
  EXPECT_EQ(image->color().r, 1.0f);
  EXPECT_EQ(image->color().g, 0.0f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  Step();
  EXPECT_EQ(indicator_->indicatorObject(), arrow) << "no new object while the look stays";
}

TEST_F(OffScreenIndicatorTest, PlacementAppliesOffsetRotationFadeAndScale) {
  indicator_->offScreenTemplate = Arrow("Arrow");
  auto& s = indicator_->settings();
  s.offScreen.offset = {5, -7};
  s.offScreen.rotation = -90;
  s.offScreen.fadeWithRange = true;
  s.offScreen.scaleWithRange = true;
  s.offScreen.size = 2;
  s.nearRange = 0;
  s.farRange = 40;
  // Range is measured as depth along the view, here 10 / 40 = 0.25. The straight distance, about
  // 100.5, would lie beyond farRange.
  PlaceTarget({0, 100, 10});  // above: angle 90, depth 10 of 40
  // This reference is used across the steps below, which works because the look stays off-screen
  // and the object is not replaced.
  Transform& t = indicator_->indicatorObject()->transform();
  EXPECT_EQ(t.localPosition(), Vec3(5, -7, 0));
  EXPECT_NEAR(EulerAngles(t.localRotation()).z, 0.0f, 0.01f);  // -90 + 90
  // Size 2 times (1 - 0.25) is 1.5. The fade uses the same factor and gives an alpha of 0.75.
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  Image* image = t.GetChild(0)->gameObject().GetComponent<Image>();
  EXPECT_NEAR(image->alpha(), 0.75f, 1e-4f);

  s.offScreen.reverseScale = true;
  Step();
  // Reversed, the scale grows with range: 2 times 0.25.
  EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4f);
  s.offScreen.rotateWithAngle = false;
  s.offScreen.hide = true;
  Step();
  // The look's hide option shrinks the object to nothing and leaves it in place, unlike SetHide,
  // which switches the holder off.
  EXPECT_EQ(t.localScale().x, 0.0f);
  // Without the target's angle only the look's own -90 is left, read back as 270.
  EXPECT_NEAR(EulerAngles(t.localRotation()).z, 270.0f, 0.01f);
}

TEST_F(OffScreenIndicatorTest, HideFlagAndMissingCameraSwitchTheHolderOff) {
  PlaceTarget({0, 0, 10});
  GameObject& holder = indicator_->holder()->gameObject();
  indicator_->SetHide(true);
  Step();
  EXPECT_FALSE(holder.activeSelf());
  indicator_->SetHide(false);
  Step();
  EXPECT_TRUE(holder.activeSelf());

  runtime().Destroy(camera_->gameObject());
  // Gives the destroy time to take effect and the indicator time to notice that its camera is
  // gone.
  Step(2);
  EXPECT_FALSE(holder.activeSelf());
}

TEST_F(OffScreenIndicatorTest, HolderGoesWithTheIndicator) {
  PlaceTarget({0, 0, 10});
  // A Ref turns false once its object is destroyed, so it can be tested at the end, where a plain
  // pointer would dangle.
  Ref<GameObject> holder(&indicator_->holder()->gameObject());
  indicator_->gameObject().SetActive(false);
  // activeSelf is the holder's own flag, so the indicator has to switch it itself, and at once, as
  // no frame runs in between.
  EXPECT_FALSE(holder->activeSelf());
  indicator_->gameObject().SetActive(true);
  EXPECT_TRUE(holder->activeSelf());
  runtime().Destroy(indicator_->gameObject());
  Step(2);
  EXPECT_FALSE(holder);
}

TEST_F(OffScreenIndicatorTest, DestroyedTargetFallsBackToTheIndicatorsOwnObject) {
  // The indicator's own object is put ahead of the camera and the target behind it, so isOnScreen
  // tells which of the two is being followed.
  indicator_->transform().SetPosition({0, 0, 20});
  PlaceTarget({0, 0, -10});
  EXPECT_FALSE(indicator_->isOnScreen());
  runtime().Destroy(*target_);
  Step(2);
  EXPECT_TRUE(indicator_->isOnScreen());
}

}  // namespace
}  // namespace engine
