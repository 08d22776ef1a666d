/*
 * Builds the widget trees of the settings, update, internet, loading and toast screens and wires
 * them to their components. The three popups start from MakeFrame, add their widgets to its body
 * and put the component on the frame's root. The loading screen and the toasts fill the parent
 * directly and keep an active root, with only the visible parts switched off. Widgets are made
 * first and handed over in the AddComponentWith callback, so a component's fields point at objects
 * that already exist.
 */
#include "frame/hub/popup_layouts.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace frame {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The popup object (inactive, filling its parent), its backdrop, the
// panel and its title; the settings popup adds its own close button.
PopupFrame MakeFrame(const char* name, engine::Transform& parent, Vec2 bodySize,
                     std::string_view title) {
  return BuildPopupFrame(parent, name,
                         {.size = bodySize,
                          .plateSprite = "popup_panel",
                          .title = title,
                          .titleTop = 60,
                          .titleHeight = 80,
                          .titleMargin = 40,
                          .withClose = false});
}

// A switch button: its label, and an "On" and an "Off" mark of which one shows.
engine::Button& Switch(const char* name, std::string_view label, engine::Transform& body, float y,
                       engine::Ref<GameObject>& on, engine::Ref<GameObject>& off) {
  // The label belongs to the button itself, while y places the button relative to the centre of
  // the body.
  engine::Button& button =
      UiBuild::Button(name, body, UiBuild::kCentre, {0, y}, {460, 100}, "button_switch", label);
  // Both marks sit at the same spot by the button's right edge, so only one may be active at a
  // time. They are left as created here; SettingPopup::ShowMarks picks the right one from the
  // settings.
  on = &UiBuild::Label("On", button.transform(), {1.0f, 0.5f}, {-60, 0}, {100, 80}, "On", 30)
            .gameObject();
  off = &UiBuild::Label("Off", button.transform(), {1.0f, 0.5f}, {-60, 0}, {100, 80}, "Off", 30)
             .gameObject();
  return button;
}

}  // namespace

SettingPopup& PopupLayouts::Settings(engine::Transform& parent) {
  PopupFrame f = MakeFrame("SettingPopup", parent, {600, 900}, "Settings");
  engine::Transform& body = *f.body;
  // These references are filled by Switch and copied into the popup at the end.
  engine::Ref<GameObject> musicOn, musicOff, soundOn, soundOff, vibrationOn, vibrationOff;
  // The rows are 120 apart (230, 110, -10) and the buttons 100 high, which leaves a gap of 20. A
  // further row has to keep that step or move the sensitivity label, which sits at -100.
  engine::Button& music = Switch("MusicButton", "Music", body, 230, musicOn, musicOff);
  engine::Button& sound = Switch("SoundButton", "Sound", body, 110, soundOn, soundOff);
  engine::Button& vibration =
      Switch("VibrationButton", "Vibration", body, -10, vibrationOn, vibrationOff);

  UiBuild::Label("SensitivityLabel", body, UiBuild::kCentre, {0, -100}, {460, 50},
                 "Camera sensitivity", 30);
  // The track is the slider's root: it carries the Slider component, and the fill and handle areas
  // are its children, stretched over it.
  engine::RectTransform& track =
      UiBuild::Rect("SensitivitySlider", body, UiBuild::kCentre, {0, -160}, {460, 40});
  UiBuild::Sprite(track.gameObject().AddComponent<engine::Image>(), "slider_track");
  engine::RectTransform& fillArea = UiBuild::Fill("FillArea", track.transform());
  engine::RectTransform& fill = UiBuild::Fill("Fill", fillArea.transform());
  engine::Image& fillImage = fill.gameObject().AddComponent<engine::Image>();
  UiBuild::Sprite(fillImage, "slider_fill");
  // The fill lies over the track, so it takes no raycasts and leaves presses to the track beneath.
  fillImage.SetRaycastTarget(false);
  engine::RectTransform& handleArea = UiBuild::Fill("HandleArea", track.transform());
  // Anchored to the left end of its area, which is where a slider value of 0 belongs.
  engine::RectTransform& handle =
      UiBuild::Rect("Handle", handleArea.transform(), {0.0f, 0.5f}, {0, 0}, {50, 50});
  UiBuild::Sprite(handle.gameObject().AddComponent<engine::Image>(), "slider_handle");
  engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
  // The slider drives the two inner rects, not the areas around them; the areas only give the
  // rects their bounds.
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);

  engine::Button& consent = UiBuild::Button("ConsentButton", body, UiBuild::kCentre, {0, -260},
                                            {460, 90}, "button_small", "Privacy options");
  // Off by default: SettingPopup::OnCreate switches it on only when ConsentGate::RequireCmp is
  // set.
  consent.gameObject().SetActive(false);

  engine::RectTransform& homeContainer =
      UiBuild::Rect("HomeContainer", body, UiBuild::kBottom, {0, 80}, {460, 100});
  engine::Button& home = UiBuild::Button("HomeButton", homeContainer.transform(), UiBuild::kCentre,
                                         {0, 0}, {460, 100}, "button_home", "Home");
  // The container is switched off and the button inside stays active, because SetHomeButtonVisible
  // switches the container alone. Hidden is the right start, as there is no game to leave in the
  // hub.
  homeContainer.gameObject().SetActive(false);

  engine::Button& close = UiBuild::Button("CloseButton", body, UiBuild::kTopRight, {-40, -40},
                                          {80, 80}, "button_close", "X");

  // The callback captures locals by reference, so it has to run before this function returns. The
  // fields must be set before SettingPopup::OnCreate, which subscribes only to the buttons it
  // finds.
  return f.root->gameObject().AddComponentWith<SettingPopup>([&](SettingPopup& p) {
    p.bg = f.bg;
    p.main = f.group;
    p.btnClose = &close;
    p.sensitivitySliderBar = &slider;
    p.btnMusic = &music;
    p.btnSound = &sound;
    p.btnVibration = &vibration;
    p.btnConsent = &consent;
    p.musicOn = musicOn;
    p.musicOff = musicOff;
    p.soundOn = soundOn;
    p.soundOff = soundOff;
    p.vibrationOn = vibrationOn;
    p.vibrationOff = vibrationOff;
    // The range holds the saved default sensitivity (0.025) near its lower
    // end, where most players keep it.
    p.minSpeed = 0.005f;
    // With these limits the default gives a slider value of (0.025 - 0.005) / 0.095, about 0.21.
    p.maxSpeed = 0.1f;
    p.m_buttonHome = &home;
    p.m_buttonHomeContainer = &homeContainer.gameObject();
  });
}

ForceUpdatePopup& PopupLayouts::ForceUpdate(engine::Transform& parent) {
  PopupFrame f = MakeFrame("ForceUpdatePopup", parent, {600, 600}, "Update available");
  // A message 520 wide in a body of 600 leaves 40 on either side.
  UiBuild::Label("Message", *f.body, UiBuild::kCentre, {0, 40}, {520, 200},
                 "A new version of the game is available. Please update to keep playing.", 32);
  engine::Button& button = UiBuild::Button("UpdateButton", *f.body, UiBuild::kBottom, {0, 100},
                                           {360, 110}, "button_green", "Update");
  return f.root->gameObject().AddComponentWith<ForceUpdatePopup>([&](ForceUpdatePopup& p) {
    p.bg = f.bg;
    p.main = f.group;
    p.buttonForce = &button;
  });
}

// Uses the same sizes and positions as ForceUpdate, so the two system popups look alike; a change
// to one layout should be matched in the other.
NoInternetPopup& PopupLayouts::NoInternet(engine::Transform& parent) {
  PopupFrame f = MakeFrame("NoInternetPopup", parent, {600, 600}, "No internet");
  UiBuild::Label("Message", *f.body, UiBuild::kCentre, {0, 40}, {520, 200},
                 "Please check your internet connection.", 32);
  engine::Button& button = UiBuild::Button("WifiButton", *f.body, UiBuild::kBottom, {0, 100},
                                           {360, 110}, "button_green", "Open settings");
  return f.root->gameObject().AddComponentWith<NoInternetPopup>([&](NoInternetPopup& p) {
    p.bg = f.bg;
    p.main = f.group;
    p.btnWifi = &button;
  });
}

// The component goes on the root, which stays active, while the background starts switched off.
// The label and the bar are children of the background, so they appear and vanish with it.
UILoading& PopupLayouts::Loading(engine::Transform& parent) {
  engine::RectTransform& root = UiBuild::Fill("Loading", parent);
  engine::Image& bg =
      UiBuild::Fill("BgPlay", root.transform()).gameObject().AddComponent<engine::Image>();
  UiBuild::Sprite(bg, "loading_background");
  UiBuild::Label("Label", bg.transform(), UiBuild::kBottom, {0, 260}, {600, 60}, "Loading...", 36);
  engine::Image& bar =
      UiBuild::Image("Bar", bg.transform(), UiBuild::kBottom, {0, 180}, {600, 40}, "loading_bar");
  // A filled image shows progress through its fill amount, from 0 for empty to 1 for full, while
  // its rect keeps the full width of 600.
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar.SetFillAmount(0.0f);
  bg.gameObject().SetActive(false);
  return root.gameObject().AddComponentWith<UILoading>([&](UILoading& l) {
    l.bgPlay = &bg;
    l.process = &bar;
  });
}

// Makes slots toasts, stacked downwards and all inactive. A count of zero or less makes none and
// leaves both lists empty.
UINotify& PopupLayouts::Toasts(engine::Transform& parent, int slots) {
  engine::RectTransform& root = UiBuild::Fill("Toasts", parent);
  std::vector<engine::Ref<GameObject>> objects;
  std::vector<engine::Ref<engine::Text>> labels;
  for (int i = 0; i < slots; ++i) {
    // Toast 0 is at y 300, toast 1 at 190 and toast 2 at 80: steps of 110 for a height of 90, so
    // neighbours stay 20 apart.
    engine::Image& slot =
        UiBuild::Image("Toast" + std::to_string(i), root.transform(), UiBuild::kCentre,
                       {0, 300.0f - 110.0f * static_cast<float>(i)}, {620, 90}, "toast");
    // Keeps the toast's image from catching taps meant for the screen under it.
    slot.SetRaycastTarget(false);
    labels.emplace_back(
        &UiBuild::Label("Text", slot.transform(), UiBuild::kCentre, {0, 0}, {600, 80}, "", 34));
    slot.gameObject().SetActive(false);
    objects.emplace_back(&slot.gameObject());
  }
  // The two lists run in parallel: entry i of notifies is the object whose text is entry i of
  // txtNotifies.
  return root.gameObject().AddComponentWith<UINotify>([&](UINotify& n) {
    n.notifies = objects;
    n.txtNotifies = labels;
  });
}

}  // namespace frame
