/*
 * Feeds pointer presses, moves and lifts to the event system and checks which widgets react and in
 * what order. Most tests call the event system directly through events() or the fixture's Tap();
 * the last one posts to the input system and lets a frame deliver the input. Events are recorded
 * as strings in a log or as counters in listeners, so whole sequences can be compared. Hits follow
 * creation order: among overlapping siblings the later one is in front. Points given to At() are
 * offsets from the canvas centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class UiEventsTest : public UiFixture {
 protected:
  // Made at the first call and then shared, so widgets created through it lie on the same canvas
  // and can cover one another.
  Canvas& canvas() {
    if (!canvas_) canvas_ = &MakeCanvas();
    return *canvas_;
  }
  // Several recorders may write to one log, which shows the order of events across objects. The
  // recorder keeps a pointer, so the log must live as long as events can arrive.
  EventRecorder& Recorder(Component& on, Log& log) {
    EventRecorder& r = on.gameObject().AddComponent<EventRecorder>();
    r.log = &log;
    return r;
  }
  Canvas* canvas_ = nullptr;
};

TEST_F(UiEventsTest, ClickListenersAreAddedAndRemoved) {
  Button& button = MakeButton("Play", canvas(), {0, 0}, {200, 100}, "Play");
  int first = 0;
  int second = 0;
  // The handle is what later removes this one listener and leaves the other in place.
  const EventHandle handle = button.onClick().Subscribe([&] { ++first; });
  button.onClick().Subscribe([&] { ++second; });

  Tap(At({0, 0}));  // lands on the label, reaches the button behind it
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  button.onClick().Unsubscribe(handle);
  // Still inside the button, which reaches 100 units sideways and 50 up and down from its centre.
  Tap(At({90, 40}));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  button.onClick().Clear();
  Tap(At({0, 0}));
  EXPECT_EQ(second, 2);
}

TEST_F(UiEventsTest, AClickNeedsTheReleaseOverThePressedButton) {
  Button& button = MakeButton("Button", canvas(), {0, 0}, {200, 100});
  int clicks = 0;
  button.onClick().Subscribe([&] { ++clicks; });

  events().PointerDown(At({0, 0}));
  events().PointerMove(At({300, 0}));  // slides off...
  events().PointerUp(At({300, 0}));    // ...and lifts outside
  EXPECT_EQ(clicks, 0);
  // The pressed state must be cleared even when the lift is elsewhere, or the button would stay
  // down.
  EXPECT_FALSE(button.isPointerDown());

  events().PointerDown(At({300, 0}));  // pressed outside, lifted on it
  events().PointerUp(At({0, 0}));
  EXPECT_EQ(clicks, 0);

  // Leaving the button does not cancel the press; what counts is where the finger lifts.
  events().PointerDown(At({0, 0}));
  events().PointerMove(At({300, 0}));
  events().PointerMove(At({50, 0}));  // comes back before lifting
  events().PointerUp(At({50, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ButtonsThatAreNotInteractableIgnoreClicksButStillBlock) {
  Button& back = MakeButton("Back", canvas(), {0, 0}, {400, 400});
  Button& front = MakeButton("Front", canvas(), {0, 0}, {100, 100});
  int backClicks = 0;
  int frontClicks = 0;
  back.onClick().Subscribe([&] { ++backClicks; });
  front.onClick().Subscribe([&] { ++frontClicks; });

  // A disabled button stays a target for hits, so the tap stops at it and does not fall through to
  // the larger button behind.
  front.SetInteractable(false);
  Tap(At({0, 0}));
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0);

  front.SetInteractable(true);
  CanvasGroup& group = front.gameObject().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  // The button's own flag is true again here, so this false comes from the group: both have to
  // allow interaction.
  EXPECT_FALSE(front.IsInteractable());
  Tap(At({0, 0}));
  EXPECT_EQ(frontClicks, 0);
  group.SetInteractable(true);
  Tap(At({0, 0}));
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
}

// A button that adds its own behaviour to each pointer hook.
struct LoggingButton : Button {
  // The hooks use this without a check, so it has to be set before the first pointer event.
  Log* log = nullptr;
  void OnPointerEnter(PointerEventData& e) override {
    Button::OnPointerEnter(e);
    log->push_back("enter");
  }
  void OnPointerDown(PointerEventData& e) override {
    // The base hook runs first so that the pressed state is already set when it is logged; "down?"
    // would mean that the base did not record the press.
    Button::OnPointerDown(e);
    log->push_back(isPointerDown() ? "down" : "down?");
  }
  void OnPointerUp(PointerEventData& e) override {
    Button::OnPointerUp(e);
    log->push_back("up");
  }
  void OnPointerClick(PointerEventData& e) override {
    Button::OnPointerClick(e);
    log->push_back("click");
  }
  void OnPointerExit(PointerEventData& e) override {
    Button::OnPointerExit(e);
    log->push_back("exit");
  }
};

TEST_F(UiEventsTest, ASubclassSeesEveryPointerHookOfATapInOrder) {
  Log log;
  RectTransform& rt = MakeRect("Fancy", canvas(), {0, 0}, {100, 100});
  rt.gameObject().AddComponent<Image>();
  LoggingButton& button = rt.gameObject().AddComponent<LoggingButton>();
  button.log = &log;
  int clicks = 0;
  button.onClick().Subscribe([&] { ++clicks; });

  events().PointerDown(At({0, 0}));
  EXPECT_TRUE(events().IsPointerOverGameObject(0));
  // Selection happens on the press, before the finger lifts, and lasts until something else is
  // pressed.
  EXPECT_EQ(events().currentSelectedGameObject(), &rt.gameObject());
  events().PointerUp(At({0, 0}));
  // A finger has no place once it lifts, so the tap ends with an exit. The mouse would go on
  // hovering.
  EXPECT_EQ(log, (Log{"enter", "down", "up", "click", "exit"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events().IsPointerOverGameObject());

  // Pressing empty space deselects it.
  Tap(At({300, 500}));
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventsTest, TheMouseHoversWithoutPressing) {
  Log log;
  Image& panel = MakeImage("Panel", canvas(), {0, 0}, {300, 300});
  Image& icon = MakeImage("Icon", panel, {0, 0}, {50, 50});
  Recorder(panel, log);
  Recorder(icon, log);
  const int mouse = EventSystem::kMousePointerId;

  // Entering the icon also enters the panel that holds it, the inner object first.
  events().PointerMove(At({0, 0}), mouse);
  // Off the icon, which reaches 25 units from the centre, but still on the panel, which reaches
  // 150. Just the icon gets an exit.
  events().PointerMove(At({100, 0}), mouse);
  events().PointerMove(At({500, 0}), mouse);
  EXPECT_EQ(log, (Log{"Icon:enter", "Panel:enter", "Icon:exit", "Panel:exit"}));

  // A finger that is not down is nowhere.
  log.clear();
  // A move for a pointer that was never pressed must not cause an enter.
  events().PointerMove(At({0, 0}), 3);
  EXPECT_TRUE(log.empty());
}

TEST_F(UiEventsTest, DragsBeginPastTheThresholdAndCarryTheirDeltas) {
  Log log;
  Image& pad = MakeImage("Pad", canvas(), {0, 0}, {400, 400});
  EventRecorder& recorder = Recorder(pad, log);

  events().PointerDown(At({0, 0}));
  events().PointerMove(At({4, 0}));   // under the 10 px threshold
  events().PointerMove(At({12, 0}));  // past it: the drag starts
  events().PointerMove(At({12, 5}));
  events().PointerUp(At({12, 5}));
  // The move that passes the threshold gives both "begin" and the first "drag". The pad takes the
  // press and the drag itself, so it still gets its click, which comes before "end".
  EXPECT_EQ(log, (Log{"Pad:enter", "Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up",
                      "Pad:click", "Pad:end", "Pad:exit"}));
  ASSERT_EQ(recorder.dragDeltas.size(), 2u);
  // Each delta is measured from the previous move and not from the press: 12 - 4 = 8, even though
  // the move to 4 caused no drag.
  EXPECT_EQ(recorder.dragDeltas[0], Vec2(8, 0));
  EXPECT_EQ(recorder.dragDeltas[1], Vec2(0, 5));
}

TEST_F(UiEventsTest, ADragTakenByAParentCancelsTheButtonPress) {
  Log log;
  Image& list = MakeImage("List", canvas(), {0, 0}, {400, 600});
  Recorder(list, log);
  Button& item = MakeButton("Item", list, {0, 0}, {300, 80});
  int clicks = 0;
  item.onClick().Subscribe([&] { ++clicks; });

  events().PointerDown(At({0, 0}));
  EXPECT_TRUE(item.isPointerDown());
  // At 30 the finger is still over the item, which reaches 40 units up. The click is lost because
  // the list took the drag, not because the finger left the button.
  events().PointerMove(At({0, 30}));
  EXPECT_FALSE(item.isPointerDown());  // the button got its up when the drag began
  events().PointerUp(At({0, 30}));
  EXPECT_EQ(clicks, 0);
  // The list has no "down", since the button took the press. It does get "enter", which is sent to
  // parents as well.
  EXPECT_EQ(log, (Log{"List:enter", "List:begin", "List:drag", "List:end", "List:exit"}));
}

class SliderTest : public UiEventsTest {
 protected:
  // A 400 x 40 slider centred on the screen with a fill and a 20 px handle.
  Slider& MakeSlider() {
    RectTransform& root = MakeRect("Slider", canvas(), {0, 0}, {400, 40});
    root.gameObject().AddComponent<Image>();
    // Makes a rectangle follow its parent's size, and returns its address because the fields hold
    // pointers while CreateUiObject() gives a reference.
    auto stretch = [](RectTransform& rt) {
      rt.SetAnchors({0, 0}, {1, 1});
      rt.SetSizeDelta({0, 0});
      return &rt;
    };
    RectTransform* fillArea = stretch(CreateUiObject("FillArea", &root.transform()));
    fill_ = stretch(CreateUiObject("Fill", &fillArea->transform()));
    fill_->gameObject().AddComponent<Image>();
    RectTransform* handleArea = stretch(CreateUiObject("HandleArea", &root.transform()));
    handle_ = &CreateUiObject("Handle", &handleArea->transform());
    handle_->SetSizeDelta({20, 0});
    handle_->gameObject().AddComponent<Image>();
    Slider& slider = root.gameObject().AddComponent<Slider>();
    slider.SetFillRect(fill_);
    slider.SetHandleRect(handle_);
    // Subscribed after the rectangles are set, so changes_ holds nothing from the setup.
    slider.onValueChanged().Subscribe([this](float v) { changes_.push_back(v); });
    return slider;
  }
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
  std::vector<float> changes_;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  Slider& slider = MakeSlider();
  events().PointerDown(At({-100, 0}));  // a quarter of the way along
  // The slider runs from -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25. The fill's right
  // edge and the handle follow through their anchors.
  EXPECT_NEAR(slider.value(), 0.25f, 1e-5f);
  EXPECT_NEAR(fill_->anchorMax().x, 0.25f, 1e-5f);
  EXPECT_NEAR(handle_->anchorMin().x, 0.25f, 1e-5f);
  events().PointerMove(At({100, 3}));  // drags at once, no threshold
  EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
  // Far beyond the right end, so the value has to stop at 1.
  events().PointerMove(At({900, 0}));
  events().PointerUp(At({900, 0}));
  EXPECT_EQ(slider.value(), 1.0f);
  // One change each for 0.25, 0.75 and 1; the lift at the same point adds none.
  ASSERT_EQ(changes_.size(), 3u);
  EXPECT_NEAR(changes_[1], 0.75f, 1e-5f);

  // Grabbing the handle off its centre does not make it jump.
  events().PointerDown(At({195, 0}));
  EXPECT_EQ(slider.value(), 1.0f);
  events().PointerMove(At({155, 0}));
  events().PointerUp(At({155, 0}));
  // The grab offset of 5 is kept during the drag: 155 + 5 = 160, and (160 + 200) / 400 = 0.9.
  // Without it the value would be 0.8875.
  EXPECT_NEAR(slider.value(), 0.9f, 1e-4f);
}

TEST_F(SliderTest, RangesWholeNumbersAndInteractability) {
  Slider& slider = MakeSlider();
  slider.SetMaxValue(10.0f);
  slider.SetWholeNumbers(true);
  // A third of the way along a range of 10 is 3.3, which whole numbers turn into 3.
  events().PointerDown(At({-200 + 400 * 0.33f, 0}));
  events().PointerUp(At({-200 + 400 * 0.33f, 0}));
  EXPECT_EQ(slider.value(), 3.0f);
  slider.SetValue(42.0f);
  EXPECT_EQ(slider.value(), 10.0f);
  // Clamped to 0 like any other value but without telling listeners, so the list below ends at 10.
  slider.SetValueWithoutNotify(-1.0f);
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_EQ(changes_, (std::vector<float>{3.0f, 10.0f}));

  slider.SetInteractable(false);
  // On an active slider this point would give 8.75 before rounding; a disabled one has to stay at
  // 0.
  Tap(At({150, 0}));
  EXPECT_EQ(slider.value(), 0.0f);

  // A filled image as the fill shows the value as its fill amount.
  Image* fillImage = fill_->gameObject().GetComponent<Image>();
  fillImage->SetType(Image::Type::Filled);
  // Being disabled stops pointers but not code, so the value still changes here: 5 of 10 fills
  // half.
  slider.SetValue(5.0f);
  EXPECT_NEAR(fillImage->fillAmount(), 0.5f, 1e-5f);
}

TEST_F(UiEventsTest, TogglesInAGroupTurnEachOtherOff) {
  ToggleGroup& group = canvas().gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    RectTransform& rt =
        MakeRect(name, canvas(), {-150.0f + 150.0f * static_cast<float>(i), 0}, {100, 50});
    rt.gameObject().AddComponent<Image>();
    Image& mark = MakeImage("Check", rt, {0, 0}, {20, 20});
    Toggle& t = rt.gameObject().AddComponent<Toggle>();
    // Tab0 is switched on without notice and before it joins the group, so the group starts with
    // exactly one toggle on and the list of changes is empty.
    t.SetIsOnWithoutNotify(i == 0);
    t.SetGraphic(&mark);
    t.SetGroup(&group);
    // The name is copied into the listener because it is gone after this pass; changes outlives
    // the taps and is held by reference.
    t.onValueChanged().Subscribe(
        [&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    toggles.push_back(&t);
  }
  Tap(At({0, 0}));  // Tab1
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // The toggle that goes off reports before the one that comes on.
  EXPECT_EQ(changes, (std::vector<std::string>{"Tab0-", "Tab1+"}));
  // The check mark is shown and hidden through its enabled flag.
  EXPECT_FALSE(toggles[0]->graphic()->enabled());
  EXPECT_TRUE(toggles[1]->graphic()->enabled());

  Tap(At({0, 0}));  // the only one on cannot be switched off...
  EXPECT_TRUE(toggles[1]->isOn());
  // The refused tap must not notify either, so the count stays at 2.
  EXPECT_EQ(changes.size(), 2u);
  group.SetAllowSwitchOff(true);  // ...unless the group allows it
  Tap(At({0, 0}));
  // With switching off allowed, the group may be left with no toggle on.
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(changes.back(), "Tab1-");
}

TEST_F(UiEventsTest, AnInputFieldEditsWhileSelected) {
  RectTransform& rt = MakeRect("Name", canvas(), {0, 0}, {300, 60});
  rt.gameObject().AddComponent<Image>();
  Text& label = MakeRect("Text", rt, {0, 0}, {300, 60}).gameObject().AddComponent<Text>();
  // Neither the text nor the placeholder takes hits, so a tap lands on the field's own image.
  label.SetRaycastTarget(false);
  Image& hint = MakeImage("Placeholder", rt, {0, 0}, {300, 60});
  hint.SetRaycastTarget(false);
  InputField& field = rt.gameObject().AddComponent<InputField>();
  field.SetTextComponent(&label);
  field.SetPlaceholder(&hint);
  field.SetCharacterLimit(5);
  std::vector<std::string> ended;
  field.onEndEdit().Subscribe([&](const std::string& text) { ended.push_back(text); });

  field.TypeText("ignored");  // not editing yet
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(hint.enabled());
  Tap(At({0, 0}));
  ASSERT_TRUE(field.isFocused());
  // The accented letter takes two bytes, so the five characters kept are six bytes long. A hex
  // escape in C++ runs on over any hex digit that follows, so the next letter must not be one of a
  // to f.
  field.TypeText("h\xC3\xA9llo w\xC3\xB6rld");  // the limit counts characters, not bytes
  EXPECT_EQ(field.text(), "h\xC3\xA9llo");
  field.Backspace();
  // The text has four characters here, so there is room for one more and the limit is not what
  // keeps these bytes out.
  field.TypeText("\xE0\x80\xAF\xFF");  // malformed bytes (an overlong '/') are dropped
  EXPECT_EQ(field.text(), "h\xC3\xA9ll");
  field.TypeText("\x01<");  // control characters are dropped; markup is shown as typed
  // parsedText() is the text after markup is read, so a "<" in it shows that it was not taken as
  // the start of a tag.
  EXPECT_EQ(label.parsedText(), "h\xC3\xA9ll<");
  EXPECT_FALSE(hint.enabled());

  Tap(At({0, 400}));  // pressing elsewhere ends the edit
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"h\xC3\xA9ll<"}));

  Tap(At({0, 0}));
  // The text is kept between edits, so this removes the "<" and frees one place for the "!".
  field.Backspace();
  field.TypeText("!\nmore");  // a newline submits
  EXPECT_FALSE(field.isFocused());
  // What follows the newline is dropped, because the field is no longer focused by then.
  EXPECT_EQ(ended.back(), "h\xC3\xA9ll!");
  // The submit ends the edit once; losing focus with it must not report a second time.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiEventsTest, AClickThatClosesItsPopupLeavesThePointerClean) {
  Log log;
  Image& back = MakeImage("Back", canvas(), {0, 0}, {600, 600});
  Recorder(back, log);
  Image& popup = MakeImage("Popup", canvas(), {0, 0}, {400, 400});
  Button& close = MakeButton("Close", popup, {150, 150}, {60, 60}, "X");
  // The listener hides the button's parent while its click is still being handled, so the event
  // system must cope with a hovered object that has just become inactive.
  close.onClick().Subscribe([&] { popup.gameObject().SetActive(false); });

  Tap(At({150, 150}));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FALSE(events().IsPointerOverGameObject());
  Tap(At({150, 150}));  // now reaches what was behind
  // The five entries come from the second tap alone; the first stayed with the popup, which is a
  // sibling of this image and not its child.
  EXPECT_EQ(log, (Log{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));
}

TEST_F(UiEventsTest, FingersFromTheInputSystemTapAndCancel) {
  Button& button = MakeButton("Play", canvas(), {0, 0}, {200, 100});
  int clicks = 0;
  button.onClick().Subscribe([&] { ++clicks; });
  InputSystem& input = runtime().Service<InputSystem>();

  // A press and lift within one frame is a tap.
  input.PostPointerDown(1, At({0, 0}));
  input.PostPointerUp(1, At({0, 0}));
  // Posted input waits for the next frame. Press and lift are both handled in this one step, in
  // the order posted, so a quick tap is not lost.
  Step();
  EXPECT_EQ(clicks, 1);

  // A finger the system takes away (a call coming in) does not click.
  input.PostPointerDown(2, At({0, 0}));
  // This step is needed so that the press is delivered, and the button is down, before the cancel
  // arrives.
  Step();
  EXPECT_TRUE(button.isPointerDown());
  input.PostPointerCancel(2);
  Step();
  EXPECT_EQ(clicks, 1);
  // A cancel releases the button as a lift would, but without a click, and the event system
  // forgets the finger.
  EXPECT_FALSE(button.isPointerDown());
  EXPECT_FALSE(events().IsPointerDown(2));
}

}  // namespace
}  // namespace engine::testing
