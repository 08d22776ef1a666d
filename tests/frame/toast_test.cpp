/*
 * Drives the toast service through its fixed set of slots, each an object paired with a text
 * label. A toast takes the next slot in turn, holds it for about a second and a half of game time
 * and then frees it; if that slot is still busy, the new toast is dropped. The tests also cover
 * which service is the live one after a service is destroyed or a second one is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "frame/constants/game_constants.h"
#include "frame/toast/ui_notify.h"
#include "tests/frame/popup_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;

class ToastTest : public testing::UiFrameFixture {
 protected:
  void TearDown() override {
    // The time scale is global, so a test that froze it must not leave later tests frozen.
    engine::Time::SetTimeScale(1.0f);
    UiFrameFixture::TearDown();
  }

  // Builds a service with the given number of slots; zero is allowed. Entry i of both lists
  // belongs to the same slot. The returned reference is valid only while its game object lives.
  UINotify& MakeToasts(int slots) {
    UINotify* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Notify", &Canvas().transform());
      std::vector<engine::Ref<engine::GameObject>> objects;
      std::vector<engine::Ref<engine::Text>> labels;
      for (int i = 0; i < slots; ++i) {
        engine::GameObject& slot =
            engine::CreateUiObject("Toast" + std::to_string(i), &go.transform()).gameObject();
        labels.emplace_back(&slot.AddComponent<engine::Text>());
        // Slots start switched off, so an active slot means that a toast was shown in it.
        slot.SetActive(false);
        objects.emplace_back(&slot);
      }
      made = &go.AddComponentWith<UINotify>([&](UINotify& n) {
        n.notifies = objects;
        n.txtNotifies = labels;
      });
    });
    return *made;
  }
  static bool Showing(const UINotify& n, std::size_t slot) {
    return n.notifies[slot]->activeSelf();
  }
  static std::string Label(const UINotify& n, std::size_t slot) {
    return n.txtNotifies[slot]->text();
  }
};

TEST_F(ToastTest, SlotsAreUsedInTurnAndABusySlotDropsTheToast) {
  MakeAudio();
  UINotify& toasts = MakeToasts(3);
  toasts.ShowNotify("one");
  StepSeconds(0.2f);
  toasts.ShowNotify("two");
  toasts.ShowNotify("three");
  toasts.ShowNotify("four");  // slot 0 is still busy
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Showing(toasts, i));
  EXPECT_EQ(Label(toasts, 0), "one");
  EXPECT_EQ(Label(toasts, 1), "two");
  EXPECT_EQ(Label(toasts, 2), "three");
  EXPECT_EQ(toasts.nextSlot(), 0u) << "a dropped toast does not advance the slot";
  EXPECT_EQ(Plays("notify"), 3) << "only shown toasts sound";

  // The second and third toasts are now 1.35 seconds old and still up.
  StepSeconds(1.35f);  // 1.55 s after the first toast
  EXPECT_FALSE(Showing(toasts, 0));
  EXPECT_FALSE(toasts.IsSlotBusy(0));
  EXPECT_TRUE(Showing(toasts, 1));
  toasts.ShowNotify("five");
  // The dropped toast left the turn at slot 0, so the first free slot is also the next one.
  EXPECT_TRUE(Showing(toasts, 0));
  EXPECT_EQ(Label(toasts, 0), "five");

  // The toasts in slots 1 and 2 reach 1.65 seconds and are gone.
  StepSeconds(0.3f);
  EXPECT_FALSE(Showing(toasts, 1));
  EXPECT_FALSE(Showing(toasts, 2));
}

TEST_F(ToastTest, TheVideoFailedToastNeedsTheToastService) {
  GameConstants::ShowWatchVideoFailedToast();  // no toast service: nothing happens
  UINotify& toasts = MakeToasts(2);
  GameConstants::ShowWatchVideoFailedToast();
  EXPECT_TRUE(Showing(toasts, 0));
  EXPECT_EQ(Label(toasts, 0), "Watch video failed! Try again!");
}

TEST_F(ToastTest, TheVideoFailedToastGoesToTheLiveToastServiceOnly) {
  UINotify& gone = MakeToasts(1);
  runtime().Destroy(gone.gameObject());
  // Destruction completes during the step. The service must be gone before the next one is made,
  // or the new one would count as a second service and be removed.
  Step();
  ASSERT_EQ(UINotify::Instance(), nullptr);
  GameConstants::ShowWatchVideoFailedToast();  // the destroyed service is not touched

  UINotify& next = MakeToasts(2);
  GameConstants::ShowWatchVideoFailedToast();
  EXPECT_TRUE(Showing(next, 0));
  EXPECT_EQ(Label(next, 0), GameConstants::WatchVideoFailedText);
}

TEST_F(ToastTest, TheSameTextTwiceShowsInTwoSlots) {
  UINotify& toasts = MakeToasts(3);
  toasts.ShowBagFull();
  toasts.ShowBagFull();
  EXPECT_TRUE(Showing(toasts, 0));
  EXPECT_TRUE(Showing(toasts, 1));
  EXPECT_EQ(Label(toasts, 0), UINotify::BAG_FULL);
  EXPECT_EQ(Label(toasts, 1), UINotify::BAG_FULL);
}

// Toast time follows the time scale: five seconds of steps at scale 0 use up none of it. The only
// slot therefore stays busy, and the second message is dropped without changing the label.
TEST_F(ToastTest, AFrozenGameKeepsToastsUntilTimeRunsAgain) {
  UINotify& toasts = MakeToasts(1);
  engine::Time::SetTimeScale(0.0f);
  toasts.ShowNotEnoughMoney();
  StepSeconds(5.0f);
  EXPECT_TRUE(Showing(toasts, 0));
  toasts.ShowNotEnoughGem();
  EXPECT_EQ(Label(toasts, 0), UINotify::NOT_ENOUGH_MONEY);
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(1.6f);
  EXPECT_FALSE(Showing(toasts, 0));
}

// The slot's time keeps running while the service's own object is inactive; otherwise the slot
// would stay busy after the object is switched on again.
TEST_F(ToastTest, ASlotIsFreedEvenWhenTheToastObjectIsSwitchedOff) {
  UINotify& toasts = MakeToasts(1);
  toasts.ShowNotify("one");
  toasts.gameObject().SetActive(false);
  StepSeconds(1.6f);
  toasts.gameObject().SetActive(true);
  EXPECT_FALSE(toasts.IsSlotBusy(0));
  toasts.ShowNotify("two");
  EXPECT_EQ(Label(toasts, 0), "two");
}

TEST_F(ToastTest, WithoutSlotsToastsAreDroppedWithOneErrorLine) {
  // Clearing the log first makes the final count cover just this service: one error when it is
  // built and none for the lost toast.
  logs_.Clear();
  UINotify& toasts = MakeToasts(0);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "at least one slot"));
  toasts.ShowNotify("lost");
  Step();
  EXPECT_EQ(logs_.Count(LogLevel::Error), 1);
}

TEST_F(ToastTest, ASecondToastServiceRemovesItsObject) {
  UINotify& first = MakeToasts(1);
  UINotify& second = MakeToasts(1);
  // The plain reference is not usable once the step removes the object, so a Ref is taken
  // beforehand; it tests false afterwards.
  const engine::Ref<engine::GameObject> secondObject = &second.gameObject();
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(UINotify::Instance(), &first);
}

}  // namespace
}  // namespace frame
