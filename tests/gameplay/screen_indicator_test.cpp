/*
 * Checks how markers that follow a goal in the world create their indicator objects on a canvas,
 * and how a button marker passes its object on to the controller. The fixture provides the screen
 * size, a tagged main camera, a canvas and a goal at z 10. Each test builds its marker inside
 * Build, moves the goal to z -10 when it needs the off-screen look, and steps frames before
 * reading the result. The marker does its work during those frames, so reading without a step
 * would show the old state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/indicators/button_click_screen_indicator.h"
#include "gameplay/indicators/interact_button_views.h"
#include "gameplay/indicators/screen_indicator.h"
#include "gameplay/interact/button_indicator.h"
#include "gameplay/interact/indicator_controller.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;

class ScreenIndicatorTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The screen size is static and outlives the fixture, which is why TearDown puts the default
    // back. It does so after the runtime is down, so the objects do not see the size change.
    engine::Screen::SetSize(720, 1280);
    engine::GameObject& cam = Create("Main Camera");
    cam.SetTag(std::string(engine::kMainCameraTag));
    camera_ = &cam.AddComponent<engine::Camera>();
    engine::GameObject& canvas = engine::CreateUiObject("Canvas").gameObject();
    canvas.AddComponent<engine::CanvasScaler>();
    canvas_ = &canvas.AddComponent<engine::Canvas>();
    goal_ = &Create("Goal");
    goal_->transform().SetPosition({0, 0, 10});
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    engine::Screen::ResetToDefault();
  }
  static engine::Prefab Tinted(const std::string& child) {
    // The name is captured by value because the prefab is called later, after the caller's string
    // may be gone.
    return [child](engine::GameObject& root) {
      engine::CreateUiObject(child, &root.transform())
          .gameObject()
          .AddComponent<engine::Image>()
          .SetColor(engine::Color(0, 0, 1, 1));
    };
  }
  // T has to offer canvas, target and both template fields, which are filled in the component's
  // setup callback. Without templates only the off-screen one is set, so the marker is left
  // incomplete rather than empty.
  template <typename T>
  T& MakeIndicator(bool withTemplates) {
    T* made = nullptr;
    Build([&] {
      made = &Create("Marker").AddComponentWith<T>([&](T& i) {
        i.canvas = canvas_;
        i.target = goal_;
        if (withTemplates) {
          i.onScreenTemplate = Tinted("Dot");
          i.offScreenTemplate = Tinted("Arrow");
        } else {
          i.offScreenTemplate = Tinted("Arrow");  // one template is not enough
        }
      });
    });
    return *made;
  }

  engine::Camera* camera_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  engine::GameObject* goal_ = nullptr;
};

TEST_F(ScreenIndicatorTest, CreatesOnLayerTwoWithAPassThroughGroupAndKeepsTheColour) {
  ScreenIndicator& marker = MakeIndicator<ScreenIndicator>(true);
  // White against the template's blue tells colour and alpha apart: if the look's colour were
  // applied to the child, its red would read 1 instead of 0, while the alpha of 0.4 has to arrive
  // on the group.
  marker.settings().onScreen.color = engine::Color(1, 1, 1, 0.4f);
  Step(2);
  engine::GameObject* shown = marker.GetIndicatorObject();
  ASSERT_NE(shown, nullptr) << "the main camera was taken";
  EXPECT_EQ(shown->name(), "Goal Indicator");
  EXPECT_EQ(shown->layer(), ScreenIndicator::kIndicatorLayer);
  engine::CanvasGroup* group = shown->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
  EXPECT_FLOAT_EQ(group->alpha(), 0.4f) << "placement sets the look's alpha on the group";
  const auto* image = shown->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(image->color().b, 1.0f);
  EXPECT_EQ(image->color().r, 0.0f) << "the first child keeps its own colour";

  // Moves the goal from in front of the camera to behind it, which calls for the other template.
  goal_->transform().SetPosition({0, 0, -10});
  marker.settings().offScreen.hide = true;
  Step();
  // A new object has replaced the first. The old pointer is compared but not followed, as its
  // object may be gone by now. Hiding shows up as a scale of zero on an object that still exists.
  ASSERT_NE(marker.GetIndicatorObject(), shown);
  EXPECT_EQ(marker.GetIndicatorObject()->transform().GetChild(0)->gameObject().name(), "Arrow");
  EXPECT_EQ(marker.GetIndicatorObject()->transform().localScale().x, 0.0f);
}

TEST_F(ScreenIndicatorTest, WithoutBothTemplatesNothingIsCreated) {
  CustomScreenIndicator& marker = MakeIndicator<CustomScreenIndicator>(false);
  // Behind the camera the marker needs the off-screen look, the one template it does have, and it
  // must still create nothing.
  goal_->transform().SetPosition({0, 0, -10});
  Step(3);
  EXPECT_EQ(marker.GetIndicatorObject(), nullptr);
}

TEST_F(ScreenIndicatorTest, ButtonIndicatorWithoutTemplatesHandsOverTheObjectItShows) {
  IndicatorController* controller = nullptr;
  ButtonClickScreenIndicator* marker = nullptr;
  Build([&] {
    engine::GameObject& cluster = engine::CreateUiObject("Cluster", &canvas_->transform()).gameObject();
    ButtonClusterTemplate(1)(cluster);
    marker = &Create("Marker").AddComponentWith<ButtonClickScreenIndicator>(
        [&](ButtonClickScreenIndicator& i) { i.canvas = canvas_; });
    // The cluster takes the place of the templates: the marker is given a ready object to show
    // instead of building one.
    marker->SetIndicatorObject(cluster);
    // Comes last because the setup callback reads the marker pointer assigned above.
    controller = &Create("Controller").AddComponentWith<IndicatorController>(
        [&](IndicatorController& c) { c.clickButtonIndicator = marker; });
  });
  // One frame passes before the marker has a target, so the target is picked up by a marker that
  // is already running.
  Step();
  goal_->transform().SetPosition({0, 0, -10});
  marker->target = goal_;
  Step(2);
  // Both creations hand over the same cluster. A controller that appended its sub buttons on each
  // handover would list two here instead of one.
  EXPECT_EQ(marker->creationCount(), 2);
  ASSERT_NE(controller->buttonClickIndicator.Get(), nullptr);
  EXPECT_EQ(controller->buttonClickIndicator->gameObject().name(), "Main");
  EXPECT_EQ(controller->m_subButtonClickIndicators.size(), 1u) << "handed over twice, listed once";
}

}  // namespace
}  // namespace gameplay
