/*
 * Builds the rebirth popup's widgets under the canvas and then adds three components to its root
 * object, handing each the widgets it drives. RebirthScript gets the buttons and the two counts,
 * the speed condition gets the bar and its label, and the profit bonus gets the two multiplier
 * labels. The texts written here are starting values that those components later replace. The
 * returned pointers let the caller finish the wiring: the speed condition's m_shop is not set
 * here, and without it a rebirth resets no speed.
 */
#include "games/tsunami/tb_rebirth_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace tsunami {

TB_RebirthPopupParts BuildTB_RebirthPopup(engine::Transform& canvas, g67::G67_CharacterSpeed* speed,
                                          brainrot::Brainrot_BaseManager* base) {
  using frame::UiBuild;
  // The frame is asked for no close button because this popup makes its own below and gives it to
  // the script as btnClose.
  const frame::PopupFrame f = frame::BuildPopupFrame(canvas, "TB_RebirthPopup",
                                                     {.size = {680, 720},
                                                      .plate = {0.15f, 0.12f, 0.3f, 0.95f},
                                                      .title = "Rebirth",
                                                      .titleFontSize = 56,
                                                      .titleTop = 60,
                                                      .titleHeight = 80,
                                                      .titleMargin = 40,
                                                      .withClose = false});
  engine::RectTransform& root = *f.root;
  engine::Transform& body = *f.body;
  // The two columns sit at x -160 and 160 with a width of 280, which leaves a gap of 40 between
  // them.
  UiBuild::Label("NowCaption", body, UiBuild::kTop, {-160, -140}, {280, 50},
                 "Rebirths now", 30);
  UiBuild::Label("NextCaption", body, UiBuild::kTop, {160, -140}, {280, 50},
                 "After rebirth", 30);
  engine::Text& current =
      UiBuild::Label("Current", body, UiBuild::kTop, {-160, -200}, {280, 70}, "0", 52);
  engine::Text& next =
      UiBuild::Label("Next", body, UiBuild::kTop, {160, -200}, {280, 70}, "1", 52);
  UiBuild::Label("MoneyCaption", body, UiBuild::kTop, {0, -270}, {640, 50},
                 "Base income", 30);
  // The starting texts match a count of 0 with the default ratio of 0.5: 0.5 * 0 + 1 = 1 now, and
  // 1.5 after one rebirth.
  engine::Text& before =
      UiBuild::Label("Before", body, UiBuild::kTop, {-160, -330}, {280, 60}, "x1", 46);
  engine::Text& after =
      UiBuild::Label("After", body, UiBuild::kTop, {160, -330}, {280, 60}, "x1.5", 46);
  after.SetColor({0.4f, 1.0f, 0.5f, 1.0f});
  UiBuild::Label("SpeedCaption", body, UiBuild::kTop, {0, -400}, {640, 50},
                 "Speed needed", 30);
  engine::Image& track = UiBuild::Image("SpeedBar", body, UiBuild::kTop, {0, -460},
                                        {520, 50}, "", engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
  // The fill is a child of the track with the same 520 by 50 size, so a fill amount of 1 covers
  // the track fully.
  engine::Image& fill = UiBuild::Image("SpeedFill", track.transform(), UiBuild::kCentre, {0, 0},
                                       {520, 50}, "", engine::Color{0.3f, 0.8f, 1.0f, 1.0f});
  // The speed condition drives this image through SetFillAmount, which needs the filled type and a
  // direction to cut along.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetRaycastTarget(false);
  engine::Text& speedText = UiBuild::Label("SpeedText", track.transform(), UiBuild::kCentre, {0, 0},
                                           {520, 50}, "0/40", 34);
  engine::Button& rebirth = UiBuild::Button("RebirthButton", body, UiBuild::kBottom,
                                            {-160, 90}, {280, 100}, "button_green", "Rebirth");
  engine::Button& ad =
      UiBuild::Button("AdRebirthButton", body, UiBuild::kBottom, {160, 90}, {280, 100},
                      "button_settings", "Rebirth (watch ad)");
  engine::Button& close = UiBuild::Button("Close", body, UiBuild::kTopRight, {-40, -40},
                                          {70, 70}, "button_close", "X");
  TB_RebirthPopupParts parts;
  engine::GameObject& go = root.gameObject();
  // This callback and the two below capture local variables by reference, so they must run inside
  // the AddComponentWith call and never be stored.
  parts.popup = &go.AddComponentWith<brainrot::RebirthScript>([&](brainrot::RebirthScript& p) {
    f.Wire(p);
    p.btnClose = &close;
    p.m_rebirthButton = &rebirth;
    p.m_adRebirthButton = &ad;
    p.m_currentRebirthText = &current;
    p.m_nextRebirthText = &next;
  });
  parts.speed = &go.AddComponentWith<TB_RebirthSpeedCondition>([&](TB_RebirthSpeedCondition& c) {
    // A null speed component is tolerated: the condition then reads level 0.
    c.m_speedComponent = speed;
    c.m_rebirthFillImage = &fill;
    c.m_rebirthSpeed = &speedText;
  });
  parts.bonus = &go.AddComponentWith<TB_RebirthProfitBonus>([&](TB_RebirthProfitBonus& b) {
    b.m_beforeMoney = &before;
    b.m_afterMoney = &after;
    b.m_base = base;
  });
  return parts;
}

}  // namespace tsunami
