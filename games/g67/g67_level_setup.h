#pragma once
// The 67 scene's set-up, also standing in the escape games' scenes. Before
// the first frame it listens to the checkpoint manager's player death and
// respawn, gives the scene's bots random skins from the skin list (with the
// player's race bar icons) and fills the skin stands: point i of m_skinPos
// takes stand i's place as far as both lists reach, then, when the player
// lacks some skin, the stands go to the points (the stand manager writes one
// error line naming it when the lists differ) and offer random unowned
// skins, one per point; stands beyond the points hide.
//
// On the player's death: the dead sound, the on-screen joystick reset (when
// set) and the inventory's respawn reset (when the scene has one). On the
// respawn: the escape HUD's deep overlay is shown when that HUD lives (the
// slot below is empty in the 67 game, so nothing happens).
//
// MoveToCheckpoint(index) ignores an index outside the checkpoints.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/input/on_screen_joystick.h"
#include "engine/math/math.h"
#include "frame/settings/shop_data.h"
#include "idle/unlock/skin_zone_manager.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace g67 {

// The escape games' HUD lends its deep overlay here while it lives (Fill
// when it is created, Clear when it goes); the 67 set-up only reads it, so
// the 67 game never includes an escape game. A weak reference: a destroyed
// overlay reads as absent.
class G67_EscapeHudSlot {
 public:
  static engine::GameObject* uiDeep() { return uiDeep_.Get(); }
  static void Fill(engine::GameObject* overlay) { uiDeep_ = engine::Ref<engine::GameObject>(overlay); }
  static void Clear() { uiDeep_.Reset(); }

 private:
  static inline engine::Ref<engine::GameObject> uiDeep_;
};

class G67_LevelSetup : public engine::SingletonComponent<G67_LevelSetup> {
 public:
  // Scene data.
  engine::Ref<tmpl::Parkour_CheckpointManager> cpManager;
  engine::Ref<idle::SkinZoneManager> m_skinsManager;
  std::vector<engine::Ref<engine::GameObject>> m_skinPos;
  std::vector<int> m_skinIds;
  engine::Ref<engine::OnScreenJoystick> joystick;
  // The skin list the bots' random skins come from (none: no skins).
  const frame::SO_ShopData* m_skinList = nullptr;

  void Start() override;

  void MoveToCheckpoint(int index);
  void OnPlayerDeath();
  void OnPlayerRespawn();

 private:
  void PlaceSkinZones();

  engine::ScopedConnection died_;
  engine::ScopedConnection respawned_;
};

}  // namespace g67
