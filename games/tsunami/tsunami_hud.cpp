/*
 * Lays out the round's screen in code and returns pointers to the parts that change during play.
 * Two local helpers make the repeated pieces, the countdown panels and the notice lines;
 * everything else is placed directly. The parts that start out hidden or empty wait for the holder
 * of the returned struct to fill and show them.
 */
#include "games/tsunami/tsunami_hud.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/hub/open_settings_button.h"
#include "frame/popup/ui_build.h"

namespace tsunami {

namespace {

using frame::UiBuild;

// Anchor at the canvas's top left corner: x grows to the right and a negative y goes down.
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};

// A countdown panel at the left edge: caption, "m:ss" and a skip button.
frame::CountdownTimer& Countdown(engine::Transform& canvas, const std::string& name, float y,
                                 std::string_view caption, engine::Color color,
                                 engine::Text*& label, engine::Button*& skip) {
  // The label and skip references are outputs, set here for the caller, while the return value is
  // the timer that writes into the time text.
  engine::Image& panel = UiBuild::Image(name, canvas, kTopLeft, {130, y}, {240, 110}, "",
                                        engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
  // The panel is only a backdrop, so it must not catch touches meant for what lies under it.
  panel.SetRaycastTarget(false);
  label = &UiBuild::Label("Caption", panel.transform(), UiBuild::kTop, {0, -22}, {240, 40}, caption,
                          26);
  label->SetColor(color);
  engine::Text& time =
      UiBuild::Label("Time", panel.transform(), UiBuild::kCentre, {0, -14}, {240, 60}, "0:00", 44);
  // The skip button hangs on the canvas beside the panel, not inside it, so hiding the panel's
  // object alone would leave the button on screen.
  skip = &UiBuild::Button("Skip" + name, canvas, kTopLeft, {300, y}, {90, 90}, "button_settings",
                          "-90s");
  return panel.gameObject().AddComponentWith<frame::CountdownTimer>(
      [&](frame::CountdownTimer& t) { t.m_display = &time; });
}

// The line starts empty and inactive, so whoever shows a notice has to activate its object as well
// as set the text. The canvas group lets the whole line fade through one alpha.
engine::Text& NoticeLine(engine::Transform& canvas, const std::string& name, float y) {
  engine::Text& t = UiBuild::Label(name, canvas, UiBuild::kTop, {0, y}, {680, 56}, "", 40);
  t.gameObject().AddComponent<engine::CanvasGroup>();
  t.gameObject().SetActive(false);
  return t;
}

}  // namespace

TsunamiHud BuildTsunamiHud(engine::Runtime& /*runtime*/) {
  TsunamiHud hud;
  hud.canvas = &UiBuild::Canvas("TsunamiHud", nullptr, 4);
  engine::Transform& c = hud.canvas->transform();
  hud.coins = &UiBuild::Label("Coins", c, UiBuild::kTop, {0, -60}, {420, 70}, "$0", 48);
  hud.coins->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
  hud.zoneLabel = &UiBuild::Label("ZoneLabel", c, UiBuild::kTop, {0, -130}, {520, 60}, "", 44);
  // Only the text component is disabled here, unlike the notice lines, whose whole object is
  // inactive.
  hud.zoneLabel->SetEnabled(false);
  // Countdown needs somewhere to store the caption; the celestial one never changes through the
  // returned struct, so this pointer is dropped, while the admin caption is kept in adminLabel.
  engine::Text* celestialCaption = nullptr;
  hud.celestial = &Countdown(c, "CelestialCountdown", -230, "Celestial drop",
                             {0.0f, 1.0f, 1.0f, 1.0f}, celestialCaption, hud.skipCelestial);
  hud.admin = &Countdown(c, "AdminCountdown", -360, "Admin event", {1.0f, 0.92f, 0.02f, 1.0f},
                         hud.adminLabel, hud.skipAdmin);
  hud.rebirth = &UiBuild::Button("RebirthHudButton", c, UiBuild::kTopRight, {-90, -220}, {150, 90},
                                 "button_green", "Rebirth");
  engine::Button& settings = UiBuild::Button("SettingsButton", c, UiBuild::kTopRight, {-70, -90},
                                             {100, 100}, "button_settings", "Settings");
  settings.gameObject().AddComponent<frame::OpenSettingsButton>();
  // The step equals the line height of 56, so the three lines stack without overlap at y -470,
  // -526 and -582; the centre lines follow at -640 and -700 and the hint at -800.
  for (int i = 0; i < 3; ++i)
    hud.noticesTop.push_back(&NoticeLine(c, "NoticeTop" + std::to_string(i), -470.0f - 56.0f * i));
  for (int i = 0; i < 2; ++i) {
    hud.noticesCentre.push_back(
        &NoticeLine(c, "NoticeCentre" + std::to_string(i), -640.0f - 60.0f * i));
  }
  hud.hint = &NoticeLine(c, "Hint", -800.0f);
  UiBuild::Label("Controls", c, UiBuild::kBottom, {0, 40}, {700, 70},
                 "Joystick or WASD: run   Space: jump   Right side: look\n"
                 "Run up the track for rarer brainrots, bring them to your base",
                 22);
  return hud;
}

}  // namespace tsunami
