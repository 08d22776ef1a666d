/*
 * Walks a player in and out of range of interactables and checks who holds the one shared button.
 * Entering attaches the button and runs the enter action, a click runs the interact action, and
 * leaving, switching off or destroying the holder releases the button, which then fades out.
 * Because the fade takes time, tests step 0.4 s before reading alpha or the hidden flag. The last
 * test calls the focus-style interactable directly, without walking or the shared button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/outline.h"
#include "frame/popup/base_popup.h"
#include "gameplay/interact/pelmo_base_interact.h"
#include "gameplay/interact/popup_interact.h"
#include "tests/gameplay/interact_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;

class EventInteractTest : public testing::InteractFixture {};

TEST_F(EventInteractTest, EnterShowsItsNameAndExitHidesAndRunsTheExitAction) {
  std::vector<std::string> log;
  EventInteract& sign = MakeSign("Sign", {0, 0, 8}, [&](EventInteract& e) {
    e.nameIndicator = "Read";
    e.m_xOffset = 30.0f;
    e.OnEnterAction = [&] { log.push_back("enter"); };
    e.OnExitAction = [&] { log.push_back("exit"); };
    e.SetInteractAction([&] { log.push_back("interact"); });
  });
  // The sign is 4 units away here, which is within range; at z = -10 below, the distance is 18 and
  // the sign is left.
  WalkTo({0, 0, 4});
  EXPECT_TRUE(sign.IsInside());
  EXPECT_EQ(Label(Main()), "Read");
  EXPECT_EQ(Main()->transform().localPosition().x, 30.0f);
  EXPECT_TRUE(controller_->IsAttachedTo(sign.transform()));
  EXPECT_FALSE(indicator_->hide());
  StepSeconds(0.4f);
  EXPECT_EQ(Alpha(Main()), 1.0f);

  Main()->Click();
  // The exact list also shows that the enter action ran once, before the click, and that the exit
  // action has not run yet.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "interact"}));
  EXPECT_EQ(controller_->attachedTo(), nullptr) << "interacting detaches the button";

  WalkTo({0, 0, -10});
  EXPECT_FALSE(sign.IsInside());
  EXPECT_EQ(log.back(), "exit");
  StepSeconds(0.4f);
  EXPECT_TRUE(indicator_->hide()) << "hidden once the fade has ended";
  // A repeated exit must not run the exit action again, so the log keeps its three entries.
  sign.OnExit();
  EXPECT_EQ(log.size(), 3u) << "OnExit while not inside does nothing";
}

TEST_F(EventInteractTest, EnterActionThatClearsUpdateTextKeepsItsNames) {
  const std::vector<std::vector<std::string>> sets = {{"Shop", "Buy", "Sell"}};
  MakeSign("Stall", {0, 0, 3}, [&](EventInteract& e) {
    e.nameIndicator = "ignored";
    // The action runs later, during WalkTo, so what it captures by reference has to outlive that
    // call; sets is declared at the top of the test for this reason.
    e.OnEnterAction = [&e, &sets, this] {
      controller_->ApplyNameSet(0, 3, sets);
      // Cleared inside the enter action, the flag keeps the interactable from writing its own
      // nameIndicator over the set just applied. Left on, the main button would read "ignored".
      e.UpdateText = false;
    };
  });
  WalkTo({0, 0, 0});
  EXPECT_EQ(Label(Main()), "Shop");
  // Three names make one main label and two sub-buttons, so Sub(1) carries the third name.
  EXPECT_EQ(controller_->currentAmount(), 2);
  EXPECT_EQ(Label(Sub(1)), "Sell");

  // A plain sign entered next takes the button back with its own name and
  // no sub-buttons.
  EventInteract& plain = MakeSign("Plain", {0, 0, 20}, [](EventInteract& e) { e.nameIndicator = "Read"; });
  // From z = 17 the stall is 14 away and the plain sign 3, so one walk leaves the first and enters
  // the second.
  WalkTo({0, 0, 17});
  EXPECT_TRUE(plain.IsInside());
  EXPECT_EQ(Label(Main()), "Read");
  EXPECT_EQ(controller_->currentAmount(), 0);
  // -1 means that no name set is applied, so a later ApplyNameSet with index 0 is not taken for a
  // repeat.
  EXPECT_EQ(controller_->currentNameSet(), -1);
}

TEST_F(EventInteractTest, LeavingAnEarlierInteractableKeepsTheLaterOnesButton) {
  // Both entered in one scan (the stall after the sign); then the sign is
  // left while the player stays by the stall.
  EventInteract& sign = MakeSign("Sign", {0, 0, 4}, [](EventInteract& e) { e.nameIndicator = "Read"; });
  EventInteract& stall = MakeSign("Stall", {0, 0, 8}, [](EventInteract& e) { e.nameIndicator = "Buy"; });
  // The sign is at distance 0 and the stall at distance 4, so both are in range at once.
  WalkTo({0, 0, 4});
  ASSERT_TRUE(sign.IsInside() && stall.IsInside());
  EXPECT_TRUE(controller_->IsAttachedTo(stall.transform())) << "the last one entered owns it";
  // Now the sign is 8 away and out of range, while the stall is still 4 away. The sign's exit must
  // not release a button that the stall owns.
  WalkTo({0, 0, 12});
  EXPECT_FALSE(sign.IsInside());
  EXPECT_TRUE(controller_->IsAttachedTo(stall.transform()));
  // Long enough for a fade-out to finish, so a hide wrongly started by the sign's exit would show
  // up in the checks below.
  StepSeconds(0.4f);
  EXPECT_FALSE(indicator_->hide());
  EXPECT_EQ(Alpha(Main()), 1.0f);
  EXPECT_EQ(Label(Main()), "Buy");
  sign.SetEnabled(false);
  EXPECT_TRUE(controller_->IsAttachedTo(stall.transform())) << "switching another one off neither";
}

TEST_F(EventInteractTest, LockedInteractableShowsAToastOnly) {
  int used = 0;
  EventInteract& door = MakeSign("Door", {0, 0, 2}, [&](EventInteract& e) {
    e.canInteract = false;
    e.SetInteractAction([&] { ++used; });
  });
  WalkTo({0, 0, 0});
  ASSERT_TRUE(door.IsInside());
  Main()->Click();
  EXPECT_EQ(used, 0);
  // One click gives exactly one toast, and the interact action is not run.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{BaseInteract::kCannotInteractText}));
  EXPECT_TRUE(controller_->IsAttachedTo(door.transform())) << "the button stays";
}

class TestPopup : public frame::BasePopup {};

TEST_F(EventInteractTest, PopupInteractOpensItsPopup) {
  TestPopup* popup = nullptr;
  EventInteract* chest = nullptr;
  Build([&] {
    engine::GameObject& p = engine::CreateUiObject("ChestPopup", &canvas_->transform()).gameObject();
    engine::GameObject& body = engine::CreateUiObject("Main", &p.transform()).gameObject();
    engine::CanvasGroup& group = body.AddComponent<engine::CanvasGroup>();
    popup = &p.AddComponentWith<TestPopup>([&](TestPopup& t) { t.main = &group; });
    // The popup starts inactive, so the activeSelf check at the end shows that opening it also
    // activated its object.
    p.SetActive(false);
    engine::GameObject& go = Create("Chest");
    go.transform().SetPosition({0, 0, 2});
    chest = &go.AddComponent<EventInteract>();
    go.AddComponentWith<PopupInteract>([&](PopupInteract& pi) {
      pi.m_popup = popup;
      pi.m_interact = chest;
    });
  });
  WalkTo({0, 0, 0});
  ASSERT_TRUE(chest->IsInside());
  Main()->Click();
  EXPECT_TRUE(popup->isShow);
  EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(EventInteractTest, SwitchedOffOrDestroyedWhileInsideFreesTheButton) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "switched off");
    EventInteract& sign = MakeSign("Sign", {0, 0, 2});
    WalkTo({0, 0, 0});
    ASSERT_TRUE(sign.IsInside());
    if (destroy) {
      runtime().Destroy(sign.gameObject());
      // A frame is stepped after Destroy before its effects are read; switching off, in the other
      // branch, takes effect at once.
      Step();
    } else {
      sign.SetEnabled(false);
      EXPECT_FALSE(sign.IsInside());
    }
    EXPECT_EQ(controller_->attachedTo(), nullptr);
    StepSeconds(0.4f);
    EXPECT_TRUE(indicator_->hide());
    ASSERT_NE(Main(), nullptr) << "the shared button lives on";

    // A new interactable entered afterwards must get the button, which shows that the old holder
    // left nothing behind that blocks it.
    EventInteract& next = MakeSign("Next", {0, 0, 1});
    WalkTo({0, 0, 0});
    EXPECT_TRUE(next.IsInside());
    EXPECT_TRUE(controller_->IsAttachedTo(next.transform()));
    EXPECT_FALSE(indicator_->hide());
    runtime().Destroy(next.gameObject());
    // The switched-off sign still exists in its pass and is removed here, so that the passes do
    // not share interactables.
    if (!destroy) runtime().Destroy(sign.gameObject());
    // Walks well out of range, so that the next pass enters its sign from outside.
    WalkTo({0, 0, -30});
  }
}

TEST_F(EventInteractTest, WithoutAControllerInteractablesKeepTheirState) {
  runtime().Destroy(controller_->gameObject());
  Step();
  // The controller's scene went: the service was stopped with it.
  EXPECT_FALSE(InteractDistanceService::IsRunning());
  // Started again by hand with the player's transform, so that entering and leaving are still
  // detected while no controller exists to show a button.
  InteractDistanceService::Start(player_->transform());
  int entered = 0;
  EventInteract& sign = MakeSign("Sign", {0, 0, 2}, [&](EventInteract& e) {
    e.OnEnterAction = [&] { ++entered; };
  });
  WalkTo({0, 0, 0});
  EXPECT_TRUE(sign.IsInside());
  EXPECT_EQ(entered, 1);
  WalkTo({0, 0, -20});
  EXPECT_FALSE(sign.IsInside());
}

// Counts the calls that get through to OnInteract, which tells an allowed interaction from a
// refused one.
struct Crate : Pelmo_BaseInteract {
  int opened = 0;
  void OnInteract() override { ++opened; }
};

TEST_F(EventInteractTest, FocusInteractablesShowTheirOutlineOnlyWhenAllowed) {
  engine::GameObject& go = Create("Crate");
  engine::Outline& outline = go.AddComponent<engine::Outline>();
  // Off at the start, so that the enabled outline after OnEnter can only come from the focus.
  outline.Off();
  Crate& crate = go.AddComponentWith<Crate>([&](Crate& c) { c.outlineObj = &outline; });
  crate.OnEnter();
  EXPECT_TRUE(crate.isFocused());
  EXPECT_TRUE(outline.enabled());
  crate.Interact();
  EXPECT_EQ(crate.opened, 1);
  EXPECT_FALSE(outline.enabled()) << "interacting switches the outline off";
  EXPECT_TRUE(crate.isFocused());
  crate.OnExit();
  EXPECT_FALSE(crate.isFocused());

  // With interaction refused, OnEnter gives neither focus nor outline, and Interact shows the
  // toast while opened stays at 1.
  crate.SetCanInteract(false);
  crate.OnEnter();
  EXPECT_FALSE(crate.isFocused());
  EXPECT_FALSE(outline.enabled());
  crate.Interact();
  EXPECT_EQ(crate.opened, 1);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{Pelmo_BaseInteract::kCannotInteractText}));
  crate.SetOutline(true);
  EXPECT_TRUE(outline.enabled());
  EXPECT_FALSE(crate.isFocused()) << "SetOutline leaves the focused flag";
}

}  // namespace
}  // namespace gameplay
