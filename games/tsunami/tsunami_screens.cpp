#include "games/tsunami/tsunami_screens.h"

#include "brainrot/yard/yard_looks.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/popup/ui_build.h"
#include "games/tsunami/tb_leader_board_refresh.h"
#include "games/tsunami/tsunami_look.h"
#include "idle/zones/event_zone.h"

namespace tsunami {

namespace {

// The shop's mat stands beside the player's base, toward the track.
constexpr float kShopOffsetX = -9.0f;
constexpr float kShopOffsetZ = 8.0f;

}  // namespace

TsunamiScreens BuildTsunamiSpeedScreens(engine::Runtime& runtime, const TsunamiLayout& layout,
                                        engine::Transform& hud, engine::Transform& popups,
                                        g67::G67_CharacterSpeed& speed, frame::MoneyController& wallet) {
  TsunamiScreens out;
  out.shop = &BuildTBSpeedShopPopup(popups);
  out.shop->m_moneyController = &wallet;
  out.shop->_CharacterSpeed = &speed;

  const engine::Vec3 at = layout.playerBase + engine::Vec3(kShopOffsetX, 1.5f, kShopOffsetZ);
  engine::GameObject& zone = runtime.CreateGameObject("SpeedShopZone");
  zone.transform().SetPosition(at);
  zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(4.0f, 3.0f, 4.0f));
    b.SetTrigger(true);
  });
  auto& walkIn = zone.AddComponent<idle::EventZone>();
  const engine::Ref<TB_UIShopSpeed> shopRef(out.shop);
  walkIn.m_event.Subscribe([shopRef] {
    if (TB_UIShopSpeed* s = shopRef.Get(); s && !s->isShow) s->Show();
  });
  engine::GameObject& mat = runtime.CreateGameObject("SpeedShopMat");
  mat.transform().SetPosition(engine::Vec3(at.x, layout.groundY + 0.02f, at.z));
  mat.transform().SetLocalScale(engine::Vec3(4.0f, 0.03f, 4.0f));
  PaintCube(mat, engine::Color{0.2f, 0.85f, 0.4f, 1.0f});
  brainrot::AddBillboardLabel(runtime, "Speed Shop", engine::Vec3(at.x, layout.groundY + 2.5f, at.z),
                              {0.3f, 1.0f, 0.5f, 1.0f}, 18);

  out.board = &BuildTsunamiLeaderBoard(hud, frame::UiBuild::kTopRight, engine::Vec2(-190.0f, -500.0f));
  out.board->gameObject().AddComponentWith<TB_LeaderBoardRefresh>(
      [&](TB_LeaderBoardRefresh& r) { r.m_board = out.board; });
  const engine::Ref<Tsunami_LeaderBoard> boardRef(out.board);
  out.shop->SpeedChanged.Subscribe([boardRef] {
    if (Tsunami_LeaderBoard* b = boardRef.Get()) b->RefreshFromSpeed();
  });
  return out;
}

}  // namespace tsunami
