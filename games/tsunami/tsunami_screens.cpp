/*
 * Builds the round's speed screens and wires them to one another through pointers and events. The
 * path starts at a trigger box beside the player's base: entering it fires the zone's event, which
 * shows the shop popup. When the shop raises SpeedChanged, the leaderboard refreshes itself. The
 * shop is built first because the zone's handler and the board's subscription both refer to it.
 * Those two handlers hold a Ref and test it on each call, so they do nothing once their target is
 * gone.
 */
#include "games/tsunami/tsunami_screens.h"

#include "brainrot/yard/yard_looks.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/popup/ui_build.h"
#include "games/g67/g67_speed_boost_button.h"
#include "idle/climb/small_components.h"
#include "games/tsunami/tb_slow_mode_button.h"
#include "games/tsunami/tsunami_brainrot_ui_controller.h"
#include "games/tsunami/tb_leader_board_refresh.h"
#include "games/tsunami/tsunami_look.h"
#include "idle/zones/event_zone.h"

namespace tsunami {

namespace {

// The shop's mat stands beside the player's base, toward the track.
constexpr float kShopOffsetX = -9.0f;
constexpr float kShopOffsetZ = 8.0f;

// The rewarded double-speed button (the speed component's cooldown view)
// and the slow-mode switch with its on and off labels, on the screen's left.
void BuildSpeedButtons(engine::Runtime& runtime, engine::Transform& hud, g67::G67_CharacterSpeed& speed) {
  using frame::UiBuild;
  // The anchor is the middle of the left edge. The two buttons sit at y +70 and -70 and are 120
  // high, which leaves a gap of 20 between them.
  const engine::Vec2 left{0.0f, 0.5f};
  engine::Button& boost = UiBuild::Button("BoostSpeedButton", hud, left, {80.0f, 70.0f}, {130.0f, 120.0f},
                                          "button_green", "x2 Speed");
  engine::Image& fill = UiBuild::Image("BoostSpeedFill", boost.transform(), UiBuild::kCentre, {0.0f, 0.0f},
                                       {130.0f, 120.0f}, "", engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  // The dark fill covers the whole button, so it starts at amount 0 to leave the button clear, and
  // it ignores raycasts so that taps still reach the button under it.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Radial360);
  fill.SetFillAmount(0.0f);
  fill.SetRaycastTarget(false);
  engine::GameObject& mark =
      UiBuild::Label("BoostSpeedAdsMark", boost.transform(), UiBuild::kTopRight, {-15.0f, -15.0f}, {40.0f, 30.0f},
                     "AD", 20.0f)
          .gameObject();
  auto& cooldown = boost.gameObject().AddComponentWith<g67::G67_SpeedBoostButton>([&](g67::G67_SpeedBoostButton& b) {
    b._buttonSpeed = &boost;
    b._imageFill = &fill;
    b._adsImage = &mark;
  });
  speed._cooldownUI = &cooldown;
  // The controller shares the button that the cooldown view above already uses, so replacing or
  // removing that button affects both.
  runtime.CreateGameObject("TsunamiBrainrot_UIController")
      .AddComponentWith<TsunamiBrainrot_UIController>(
          [&](TsunamiBrainrot_UIController& c) { c.buttonBootsSpeed = &boost; });

  engine::Button& slow = UiBuild::Button("SlowModeButton", hud, left, {80.0f, -70.0f}, {130.0f, 120.0f},
                                         "button_switch");
  engine::GameObject& on =
      UiBuild::Label("SlowOn", slow.transform(), UiBuild::kCentre, {0.0f, 0.0f}, {130.0f, 100.0f}, "Slow\nON", 26.0f)
          .gameObject();
  engine::GameObject& off =
      UiBuild::Label("SlowOff", slow.transform(), UiBuild::kCentre, {0.0f, 0.0f}, {130.0f, 100.0f}, "Slow\nOFF", 26.0f)
          .gameObject();
  // Both labels fill the same rectangle and would overlap if shown together; the switcher picks
  // between them and is set to off here as the starting state.
  auto& view = slow.gameObject().AddComponentWith<idle::OnOffSwitcher>([&](idle::OnOffSwitcher& v) {
    v.m_onObj = &on;
    v.m_offObj = &off;
  });
  view.Set(false);
  slow.gameObject().AddComponentWith<TB_SlowModeButton>([&](TB_SlowModeButton& b) {
    b.m_speed = &speed;
    b.m_toggler = &view;
    b.m_button = &slow;
  });
}

}  // namespace

TsunamiScreens BuildTsunamiSpeedScreens(engine::Runtime& runtime, const TsunamiLayout& layout,
                                        engine::Transform& hud, engine::Transform& popups,
                                        g67::G67_CharacterSpeed& speed, frame::MoneyController& wallet) {
  TsunamiScreens out;
  out.shop = &BuildTBSpeedShopPopup(popups);
  out.shop->m_moneyController = &wallet;
  out.shop->_CharacterSpeed = &speed;

  // For example, a player base at (0, 0, -20) puts the zone's centre at (-9, 1.5, -12). The raise
  // of 1.5 is half the box's height of 3, so the box stands on the base's level instead of sinking
  // half below it.
  const engine::Vec3 at = layout.playerBase + engine::Vec3(kShopOffsetX, 1.5f, kShopOffsetZ);
  engine::GameObject& zone = runtime.CreateGameObject("SpeedShopZone");
  out.shopZone = &zone;
  zone.transform().SetPosition(at);
  zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(4.0f, 3.0f, 4.0f));
    // A trigger reports the overlap without blocking, so the player can walk through the spot.
    b.SetTrigger(true);
  });
  auto& walkIn = zone.AddComponent<idle::EventZone>();
  const engine::Ref<TB_UIShopSpeed> shopRef(out.shop);
  walkIn.m_event.Subscribe([shopRef] {
    // The isShow test keeps a repeated enter event from calling Show on a shop that is already
    // open.
    if (TB_UIShopSpeed* s = shopRef.Get(); s && !s->isShow) s->Show();
  });
  engine::GameObject& mat = runtime.CreateGameObject("SpeedShopMat");
  // The mat shares x and z with the trigger so that it marks the spot that opens the shop, but its
  // height comes from groundY, not from the base. Move both together.
  mat.transform().SetPosition(engine::Vec3(at.x, layout.groundY + 0.02f, at.z));
  mat.transform().SetLocalScale(engine::Vec3(4.0f, 0.03f, 4.0f));
  PaintCube(mat, engine::Color{0.2f, 0.85f, 0.4f, 1.0f});
  brainrot::AddBillboardLabel(runtime, "Speed Shop", engine::Vec3(at.x, layout.groundY + 2.5f, at.z),
                              {0.3f, 1.0f, 0.5f, 1.0f}, 18);

  BuildSpeedButtons(runtime, hud, speed);
  out.board = &BuildTsunamiLeaderBoard(hud, frame::UiBuild::kTopRight, engine::Vec2(-190.0f, -500.0f));
  out.board->gameObject().AddComponentWith<TB_LeaderBoardRefresh>(
      [&](TB_LeaderBoardRefresh& r) { r.m_board = out.board; });
  // The handler outlives this function, so it captures its own Ref by value and not the local
  // result struct.
  const engine::Ref<Tsunami_LeaderBoard> boardRef(out.board);
  out.shop->SpeedChanged.Subscribe([boardRef] {
    if (Tsunami_LeaderBoard* b = boardRef.Get()) b->RefreshFromSpeed();
  });
  return out;
}

}  // namespace tsunami
