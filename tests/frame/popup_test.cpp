/*
 * Checks popups on their own, then the controller that registers them by type and queues them. The
 * timeline tests step the clock through the scale-in, the close button's delayed growth and the
 * scale-out, including calls that interrupt one another. The registry tests look entries up
 * through static calls that go to the latest controller. The queue tests show that only the
 * controller's own show and hide calls move the queue on; a popup hidden by its close button
 * leaves it standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_driver.h"
#include "frame/popup/base_ui.h"
#include "frame/popup/ui_controller.h"
#include "tests/frame/popup_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;
using engine::Time;
using testing::QuestionPopup;
using testing::RevivePopup;
using testing::ShopPopup;

// Counts each hook separately, so that a test can tell a hook that ran twice from one that ran
// once.
class CountingPanel : public BasePanel {
 public:
  int inits = 0;
  int shown = 0;
  int hidden = 0;
  void Init() override { ++inits; }
  void OnShown() override { ++shown; }
  void OnHidden() override { ++hidden; }
};

// A popup type derived from another registered type.
class SpecialShopPopup : public ShopPopup {};

class PopupTest : public testing::UiFrameFixture {
 protected:
  void TearDown() override {
    // The frozen case ends with a time scale of 0. It is put back before the base teardown, so
    // that nothing after this runs on a stopped clock.
    Time::SetTimeScale(1.0f);
    UiFrameFixture::TearDown();
  }
  static float BodyScale(const BasePopup& p) { return p.main->transform().localScale().x; }
  static float CloseScale(const BasePopup& p) { return p.btnClose->transform().localScale().x; }

  // Builds a controller with the given list and steps a frame, so that the entries are registered
  // on return. A null entry is allowed and stands for an empty slot. Calling it twice leaves two
  // controllers alive, the later one being the instance.
  UIController& MakeController(std::vector<engine::Ref<BaseUI>> uis) {
    UIController* made = nullptr;
    Build([&] {
      made = &Create("UI").AddComponentWith<UIController>(
          [&](UIController& c) { c.uis = std::move(uis); });
    });
    Step();  // registers before its first frame
    return *made;
  }
};

// ---------------------------------------------------------------------------
// Show and hide timelines

struct TimelineCase {
  // Names the case in the test's output; the suite's name generator returns it.
  const char* name;
  float timeScale;
};

class PopupTimelineTest : public PopupTest, public ::testing::WithParamInterface<TimelineCase> {};

// The body scales in and out on real time whatever the time scale; the close
// button waits 0.35 s of game time, then grows on real time.
TEST_P(PopupTimelineTest, BodyScalesOnRealTimeAndTheCloseButtonWaitsForGameTime) {
  MakeAudio();
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  Time::SetTimeScale(GetParam().timeScale);
  // Only the close button's wait depends on this; the body's timings below are the same for both
  // cases.
  const bool frozen = GetParam().timeScale == 0.0f;

  popup.Show();
  EXPECT_TRUE(popup.isShow);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(BodyScale(popup), 0.0f);
  EXPECT_EQ(CloseScale(popup), 0.0f);
  EXPECT_EQ(popup.shown, 1);
  EXPECT_EQ(Plays("popup"), 1);

  StepSeconds(0.1f);
  EXPECT_GT(BodyScale(popup), 0.0f);
  EXPECT_LT(BodyScale(popup), 1.2f);  // OutBack overshoots a little
  StepSeconds(0.2f);                  // 0.3 s: the scale-in is over
  EXPECT_FLOAT_EQ(BodyScale(popup), 1.0f);
  EXPECT_EQ(CloseScale(popup), 0.0f);

  // Running: the 0.35 s wait is over and the remaining 0.45 s is enough for the button to grow.
  // Frozen: the wait has not advanced at all.
  StepSeconds(0.5f);  // 0.8 s of real time
  if (frozen) {
    EXPECT_EQ(CloseScale(popup), 0.0f) << "no game time has passed";
    StepSeconds(5.0f);
    EXPECT_EQ(CloseScale(popup), 0.0f);
    Time::SetTimeScale(1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(CloseScale(popup), 0.0f) << "the wait is 0.35 s of game time";
    // 0.85 s since the clock was released: 0.35 s of waiting, then the growth.
    StepSeconds(0.55f);
  }
  EXPECT_FLOAT_EQ(CloseScale(popup), 1.0f);

  // The frozen case freezes again here, so that the scale-out is also shown to run without game
  // time.
  Time::SetTimeScale(GetParam().timeScale);
  popup.Hide();
  // The flag drops at once while the object stays active until the scale-out ends, so the flag and
  // the active state disagree for up to 0.3 s.
  EXPECT_FALSE(popup.isShow);
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "still scaling out";
  EXPECT_FLOAT_EQ(BodyScale(popup), 1.0f);
  StepSeconds(0.15f);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  StepSeconds(0.15f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(BodyScale(popup), 0.0f);
  EXPECT_EQ(popup.hidden, 0) << "the base hide skips the completion hooks";
}

INSTANTIATE_TEST_SUITE_P(Clock, PopupTimelineTest,
                         ::testing::Values(TimelineCase{"Running", 1.0f},
                                           TimelineCase{"Frozen", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scale-out switches the object off when it ends, so a new show has to stop it. If it ran on,
// it would end within 0.1 s of the second show and switch off a popup that is meant to be open.
TEST_F(PopupTest, ShowingDuringTheScaleOutStopsItAndGrowsAgainFromZero) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  popup.Show();
  StepSeconds(1.0f);
  popup.Hide();
  StepSeconds(0.2f);
  EXPECT_LT(BodyScale(popup), 1.0f);

  popup.Show();
  EXPECT_EQ(BodyScale(popup), 0.0f);
  StepSeconds(0.3f);  // past the end of the stopped scale-out
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_TRUE(popup.isShow);
  EXPECT_FLOAT_EQ(BodyScale(popup), 1.0f);
}

TEST_F(PopupTest, ShowingAnOpenPopupRestartsItAndItsCloseButtonWait) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  popup.Show();
  StepSeconds(0.3f);
  popup.Show();
  EXPECT_EQ(BodyScale(popup), 0.0f);
  EXPECT_EQ(CloseScale(popup), 0.0f);
  // The first show's wait would have ended 0.05 s after the second show, so a leftover wait would
  // have the button growing by now.
  StepSeconds(0.2f);  // 0.5 s after the first show, 0.2 s after the second
  EXPECT_EQ(CloseScale(popup), 0.0f) << "the first wait was replaced";
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(CloseScale(popup), 1.0f);
  EXPECT_EQ(popup.shown, 2);
}

TEST_F(PopupTest, ShowingAnOpenPopupWhileItsCloseButtonGrowsHidesItAndWaitsAgain) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  popup.Show();
  // Falls between the end of the wait and the end of the growth, the one stretch where the second
  // show meets a running grow instead of a pending wait.
  StepSeconds(0.4f);  // past the 0.35 s wait: the button is growing
  ASSERT_GT(CloseScale(popup), 0.0f);
  ASSERT_LT(CloseScale(popup), 1.0f);
  popup.Show();
  EXPECT_EQ(CloseScale(popup), 0.0f);
  // Still inside the second show's own 0.35 s wait, so a scale above 0 could only come from the
  // first grow.
  StepSeconds(0.3f);  // the first grow would have carried on here
  EXPECT_EQ(CloseScale(popup), 0.0f) << "the running grow was stopped";
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(CloseScale(popup), 1.0f) << "and grows again after its own wait";
}

// The hide comes at 0.2 s, before the 0.35 s wait is over, and has to cancel that wait; the 2 s
// step would otherwise let it run out.
TEST_F(PopupTest, HidingWithinTheCloseButtonDelayNeverGrowsTheButton) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  popup.Show();
  StepSeconds(0.2f);
  popup.Hide();
  StepSeconds(2.0f);
  EXPECT_EQ(CloseScale(popup), 0.0f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupTest, TheCloseButtonHidesItsOwnPopup) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  popup.Show();
  // Lets the button finish growing before it is tapped.
  StepSeconds(1.0f);
  ASSERT_TRUE(engine::UiDriver::Tap(popup.btnClose->gameObject()));
  EXPECT_FALSE(popup.isShow);
  StepSeconds(0.3f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

// This way of closing does what the plain hide leaves out: it runs the completion hook and makes
// the body interactable again. The object is inactive as soon as the call returns, with no step in
// between.
TEST_F(PopupTest, CompleteHideRestoresTheBodyAndCallsOnHidden) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop", /*withClose=*/false);
  popup.Show();  // no close button: nothing to schedule
  StepSeconds(0.5f);
  popup.main->SetInteractable(false);
  popup.CompleteHide();
  EXPECT_TRUE(popup.main->interactable());
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.hidden, 1);
}

// No audio service is built here, and opening must neither depend on one nor log its absence.
TEST_F(PopupTest, APopupWithoutAudioServiceOpensSilently) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  logs_.Clear();
  popup.Show();
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(BodyScale(popup), 1.0f);
  EXPECT_TRUE(logs_.lines().empty());
}

TEST_F(PopupTest, DestroyingAPopupStopsItsTweens) {
  ShopPopup& popup = MakePopup<ShopPopup>("Shop");
  // A separate handle, because the popup itself may not be read once it is destroyed. It turns
  // false when the button dies with its popup.
  const engine::Ref<engine::Button> close = popup.btnClose;
  popup.Show();
  StepSeconds(0.1f);
  runtime().Destroy(popup.gameObject());
  Step();
  EXPECT_FALSE(close);
  StepSeconds(1.0f);  // nothing left running touches the destroyed objects
  EXPECT_EQ(engine::tween::ActiveCount(), 0);
}

// ---------------------------------------------------------------------------
// Registry

TEST_F(PopupTest, RegistrationInitsEachEntryOnceAndSkipsEmptySlotsAndDuplicates) {
  ShopPopup& shop = MakePopup<ShopPopup>("Shop");
  ShopPopup& secondShop = MakePopup<ShopPopup>("Shop copy");
  RevivePopup& revive = MakePopup<RevivePopup>("Revive");
  CountingPanel* panel = nullptr;
  Build([&] {
    panel = &Create("Hud").AddComponent<CountingPanel>();
    // Inactive like the popups, which the builder also leaves switched off, so registration cannot
    // rely on the entries being active.
    panel->gameObject().SetActive(false);
  });
  logs_.Clear();
  // Entries are keyed by exact type and the first one wins: the second shop popup is neither
  // initialised nor returned by a lookup. The null slot must not stop the entries after it.
  UIController& ui = MakeController({&shop, nullptr, &revive, &secondShop, panel});

  EXPECT_EQ(UIController::Instance(), &ui);
  EXPECT_EQ(shop.inits, 1) << "inactive entries are initialised too";
  EXPECT_EQ(revive.inits, 1);
  EXPECT_EQ(panel->inits, 1);
  EXPECT_EQ(secondShop.inits, 0);
  // The logged name leaves out the template argument, so the shop, revive and question popups all
  // appear as CountingPopup.
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "CountingPopup is listed twice"));
  EXPECT_EQ(UIController::GetPopup<ShopPopup>(), &shop);
  EXPECT_EQ(UIController::GetPopup<RevivePopup>(), &revive);
  EXPECT_EQ(UIController::GetPopup<CountingPanel>(), panel);

  StepSeconds(1.0f);
  EXPECT_EQ(shop.inits, 1) << "Init runs once";
}

struct MissingLookup {
  const char* name;
  // A plain function pointer, so that the type to look up, a template argument, can be a row in
  // the table. Each row wraps its call in a lambda without captures.
  BaseUI* (*lookup)();
  const char* logged;
};

class PopupLookupTest : public PopupTest, public ::testing::WithParamInterface<MissingLookup> {};

// Only the shop popup is registered. Neither its base type nor a type derived from it finds it,
// since the lookup matches the exact type and does not walk the class hierarchy.
TEST_P(PopupLookupTest, ATypeNotRegisteredExactlyLogsAndGivesNothing) {
  ShopPopup& shop = MakePopup<ShopPopup>("Shop");
  MakeController({&shop});
  logs_.Clear();
  EXPECT_EQ(GetParam().lookup(), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, GetParam().logged));
  EXPECT_EQ(UIController::GetPopup<ShopPopup>(), &shop) << "the registry is unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Types, PopupLookupTest,
    ::testing::Values(
        MissingLookup{"Unregistered",
                      []() -> BaseUI* { return UIController::GetPopup<RevivePopup>(); },
                      "no popup or panel of type CountingPopup"},
        MissingLookup{"BaseType", []() -> BaseUI* { return UIController::GetPopup<BasePopup>(); },
                      "no popup or panel of type BasePopup"},
        MissingLookup{"DerivedType",
                      []() -> BaseUI* { return UIController::GetPopup<SpecialShopPopup>(); },
                      "no popup or panel of type SpecialShopPopup"}),
    [](const auto& info) { return std::string(info.param.name); });

// These static calls act on the popup directly: the current popup stays current and nothing is
// queued. Showing by type does nothing if the popup is already shown, whereas the popup's own Show
// would restart it.
TEST_F(PopupTest, ShowAndHideOfTypeBypassTheQueueAndRespectTheShownFlag) {
  ShopPopup& shop = MakePopup<ShopPopup>("Shop");
  RevivePopup& revive = MakePopup<RevivePopup>("Revive");
  UIController& ui = MakeController({&shop, &revive});
  ui.ShowPopup(&shop);

  UIController::ShowPopupOfType<RevivePopup>();
  EXPECT_TRUE(revive.isShow);
  EXPECT_EQ(ui.currentPopup(), &shop);
  EXPECT_EQ(ui.queuedCount(), 0u);
  UIController::ShowPopupOfType<RevivePopup>();
  EXPECT_EQ(revive.shown, 1) << "already shown";

  UIController::HidePopupOfType<RevivePopup>();
  EXPECT_FALSE(revive.isShow);
  StepSeconds(0.5f);
  EXPECT_FALSE(revive.gameObject().activeSelf());

  logs_.Clear();
  UIController::ShowPopupOfType<QuestionPopup>();  // not registered
  UIController::HidePopupOfType<QuestionPopup>();
  // One error from the show and one from the hide; neither call needs the type to exist.
  EXPECT_EQ(logs_.Count(LogLevel::Error, "no popup or panel"), 2);
}

// A panel has no timeline: the object, the flag and the hook all change within the call, so no
// step is needed between them.
TEST_F(PopupTest, PanelsSwitchTheirObjectWithTheirHooks) {
  CountingPanel* panel = nullptr;
  Build([&] { panel = &Create("Hud").AddComponent<CountingPanel>(); });
  panel->Hide();
  EXPECT_FALSE(panel->isShow);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->hidden, 1);
  panel->Show();
  EXPECT_TRUE(panel->isShow);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->shown, 1);
}

// The shop popup outlives its controller, so the failed lookups show that the registry itself was
// emptied and that the second controller inherits nothing from the first.
TEST_F(PopupTest, TheRegistryGoesWithItsControllerAndTheNextControllerStartsAfresh) {
  ShopPopup& shop = MakePopup<ShopPopup>("Shop");
  UIController& first = MakeController({&shop});
  runtime().Destroy(first.gameObject());
  Step();
  EXPECT_EQ(UIController::Instance(), nullptr);
  logs_.Clear();
  EXPECT_EQ(UIController::GetPopup<ShopPopup>(), nullptr) << "no dead popup is handed out";
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no popup or panel of type CountingPopup"));

  RevivePopup& revive = MakePopup<RevivePopup>("Revive");
  UIController& second = MakeController({&revive});
  EXPECT_EQ(UIController::Instance(), &second);
  EXPECT_EQ(UIController::GetPopup<RevivePopup>(), &revive);
  logs_.Clear();
  EXPECT_EQ(UIController::GetPopup<ShopPopup>(), nullptr);
}

TEST_F(PopupTest, ALaterControllerTakesOverAndAnEarlierOneDyingLeavesItsRegistry) {
  ShopPopup& shop = MakePopup<ShopPopup>("Shop");
  RevivePopup& revive = MakePopup<RevivePopup>("Revive");
  UIController& hub = MakeController({&shop});
  UIController& game = MakeController({&revive});
  EXPECT_EQ(UIController::Instance(), &game);
  // The dying controller is no longer the instance, so its teardown may not clear what the newer
  // one has registered.
  runtime().Destroy(hub.gameObject());
  Step();
  EXPECT_EQ(UIController::Instance(), &game);
  EXPECT_EQ(UIController::GetPopup<RevivePopup>(), &revive);
}

// ---------------------------------------------------------------------------
// Queue

TEST_F(PopupTest, QueuedPopupsShowOneAtATime) {
  ShopPopup& a = MakePopup<ShopPopup>("A");
  RevivePopup& b = MakePopup<RevivePopup>("B");
  UIController& ui = MakeController({&a, &b});

  ui.ShowPopup(&a);
  EXPECT_TRUE(a.isShow);
  EXPECT_EQ(ui.currentPopup(), &a);
  ui.ShowPopup(&b);
  // The second request for a waiting popup is dropped, so b does not come up again after it is
  // hidden.
  ui.ShowPopup(&b);  // at most once in the queue
  EXPECT_FALSE(b.isShow);
  EXPECT_EQ(ui.queuedCount(), 1u);

  ui.HidePopup(&a);
  EXPECT_FALSE(a.isShow);
  // The next popup opens inside the hide call, while a is still scaling out; the queue does not
  // wait for the animation.
  EXPECT_TRUE(b.isShow);
  EXPECT_EQ(ui.currentPopup(), &b);
  EXPECT_EQ(ui.queuedCount(), 0u);

  ui.HidePopup(&b);
  EXPECT_FALSE(b.isShow);
  EXPECT_EQ(ui.currentPopup(), nullptr);
  StepSeconds(0.5f);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(PopupTest, AForcedShowOpensAtOnceWithoutBecomingCurrent) {
  ShopPopup& a = MakePopup<ShopPopup>("A");
  RevivePopup& b = MakePopup<RevivePopup>("B");
  QuestionPopup& c = MakePopup<QuestionPopup>("C");
  UIController& ui = MakeController({&a, &b, &c});
  ui.ShowPopup(&a);
  ui.ShowPopup(&b);

  // Forcing skips both the queue and the current slot. Hiding c therefore does not count as the
  // end of a showing, and b keeps waiting behind a.
  ui.ShowPopup(&c, /*force=*/true);
  EXPECT_TRUE(c.isShow);
  EXPECT_EQ(ui.currentPopup(), &a);
  ui.HidePopup(&c);
  EXPECT_FALSE(c.isShow);
  EXPECT_EQ(ui.currentPopup(), &a);
  EXPECT_EQ(ui.queuedCount(), 1u);
  EXPECT_FALSE(b.isShow);
}

// The once-only rule covers waiting entries, not the one on screen, so a can wait behind itself.
// Hiding it takes it from the queue and shows it again as the current popup.
TEST_F(PopupTest, TheCurrentPopupCanBeQueuedForASecondShowing) {
  ShopPopup& a = MakePopup<ShopPopup>("A");
  UIController& ui = MakeController({&a});
  ui.ShowPopup(&a);
  ui.ShowPopup(&a);
  EXPECT_EQ(ui.queuedCount(), 1u);
  ui.HidePopup(&a);
  EXPECT_TRUE(a.isShow);
  EXPECT_EQ(a.shown, 2);
  EXPECT_EQ(ui.currentPopup(), &a);
}

// The button hides the popup without telling the controller, so a remains current although it is
// off the screen, and b stays queued.
TEST_F(PopupTest, TheCloseButtonDoesNotAdvanceTheQueue) {
  ShopPopup& a = MakePopup<ShopPopup>("A");
  RevivePopup& b = MakePopup<RevivePopup>("B");
  UIController& ui = MakeController({&a, &b});
  ui.ShowPopup(&a);
  ui.ShowPopup(&b);
  StepSeconds(1.0f);
  ASSERT_TRUE(engine::UiDriver::Tap(a.btnClose->gameObject()));
  StepSeconds(0.5f);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.isShow);
  EXPECT_EQ(ui.currentPopup(), &a);
  EXPECT_EQ(ui.queuedCount(), 1u);
}

// The queue may hold a popup that dies before its turn. Hiding a has to skip the dead entry and go
// straight on to c, not stop at b or touch it.
TEST_F(PopupTest, AQueuedPopupDestroyedWhileWaitingIsPassedOver) {
  ShopPopup& a = MakePopup<ShopPopup>("A");
  RevivePopup& b = MakePopup<RevivePopup>("B");
  QuestionPopup& c = MakePopup<QuestionPopup>("C");
  UIController& ui = MakeController({&a, &b, &c});
  ui.ShowPopup(&a);
  ui.ShowPopup(&b);
  ui.ShowPopup(&c);
  runtime().Destroy(b.gameObject());
  Step();
  ui.HidePopup(&a);
  EXPECT_TRUE(c.isShow);
  EXPECT_EQ(ui.currentPopup(), &c);
}

}  // namespace
}  // namespace frame
