/*
 * Loads the course, moves the player next to one interactable after another, and taps the shared
 * button by its visible label. What each tap causes is then looked up in the scene: a toast for
 * the locked door, a popup for the chest. Standing by one item must also end the previous one,
 * since a single controller serves them all. A separate test checks which checkpoint the arrow
 * targets after loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motor/character_motor.h"
#include "engine/ui/ui_driver.h"
#include "frame/popup/base_popup.h"
#include "frame/toast/ui_notify.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/indicators/screen_indicator.h"
#include "gameplay/interact/event_interact.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/interact_actor.h"
#include "gameplay/interact/interact_distance_service.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

class CourseInteractTest : public GameplayCourseFixture {
 protected:
  // Matches the game object's exact name among the interactables alone and gives null when there
  // is none, so callers check before they dereference.
  EventInteract* Find(const std::string& name) {
    for (auto* e : runtime().FindObjectsOfType<EventInteract>()) {
      if (e->gameObject().name() == name) return e;
    }
    return nullptr;
  }
  // Puts the player beside an interactable and runs past the next scan.
  void StandBy(const EventInteract& item) {
    auto* controller = runtime().FindObjectOfType<tmpl::CharacterStateController>();
    engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
    // Offset by 1.5 on both x and z, about 2.1 units away on the ground plane: near enough to
    // interact without standing inside the item.
    motor.SetPosition(item.transform().position() + engine::Vec3(-1.5f, 0.0f, -1.5f));
    // 25 steps of 0.02 s make 0.5 s, which leaves 0.2 s beyond the fade for the scan.
    Steps(25);  // past a scan and the 0.3 s fade
  }
};

TEST_F(CourseInteractTest, TheInteractablesShowTheSharedButtonWhenThePlayerStandsBy) {
  LoadCourse();
  auto* controller = IndicatorController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->buttonClickIndicator.Get(), nullptr);
  EXPECT_EQ(controller->m_subButtonClickIndicators.size(), 2u);
  ASSERT_NE(runtime().FindObjectOfType<InteractActor>(), nullptr);
  EXPECT_TRUE(InteractDistanceService::IsRunning());
  EXPECT_EQ(InteractDistanceService::Count(), 3u);
  EXPECT_GE(BillboardRegistry::Instance()->count(), 5u) << "a label per checkpoint";

  EventInteract* sign = Find("Sign");
  EventInteract* chest = Find("Chest");
  EventInteract* door = Find("Locked door");
  // StandBy takes a reference, so a missing item has to stop the test here.
  ASSERT_TRUE(sign && chest && door);

  StandBy(*sign);
  ASSERT_TRUE(sign->IsInside());
  EXPECT_EQ(controller->currentAmount(), 2);
  EXPECT_TRUE(engine::UiDriver::TapLabel("Read").landed());

  StandBy(*door);
  EXPECT_FALSE(sign->IsInside());
  ASSERT_TRUE(door->IsInside());
  // The sign gave 2 on the same controller; the amount has to follow the item the player is beside
  // now.
  EXPECT_EQ(controller->currentAmount(), 0);
  EXPECT_TRUE(engine::UiDriver::TapLabel("Open").landed());
  bool toast = false;
  // The text may land in any of the toast's labels, so all of them are searched.
  for (const auto& label : frame::UINotify::Instance()->txtNotifies) {
    toast = toast || label->text() == BaseInteract::kCannotInteractText;
  }
  EXPECT_TRUE(toast);

  StandBy(*chest);
  // Door and chest both use the label "Open", so this check is what ties the tap below to the
  // chest.
  ASSERT_TRUE(chest->IsInside());
  EXPECT_TRUE(engine::UiDriver::TapLabel("Open").landed());
  bool shown = false;
  for (auto* popup : runtime().FindObjectsOfType<frame::BasePopup>()) {
    shown = shown || (popup->gameObject().name() == "ChestPopup" && popup->isShow);
  }
  EXPECT_TRUE(shown);
}

TEST_F(CourseInteractTest, TheArrowPointsAtTheNextCheckpoint) {
  LoadCourse();
  CustomScreenIndicator* arrow = runtime().FindObjectOfType<CustomScreenIndicator>();
  ASSERT_NE(arrow, nullptr);
  auto* manager = runtime().FindObjectOfType<tmpl::Parkour_CheckpointManager>();
  ASSERT_NE(arrow->target.Get(), nullptr);
  // Loading leaves the player on checkpoint 0, which makes index 1 the next one.
  EXPECT_EQ(arrow->target.Get(), manager->Checkpoints[1].Get());
}

}  // namespace
}  // namespace gameplay::testing
